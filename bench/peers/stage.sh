# One full-HD frame of the karaoke screen in mid-line, with chords and the bar, built and turned into triangles.
"$bin/zov_bench" stage >stage.json
bound "stage: a frame in mid-line, default halo" "$(figure mid_line_frame_ms <stage.json)" 1 ms
bound "stage: a frame in mid-line, widest borders" "$(figure mid_line_widest_borders_frame_ms <stage.json)" 4 ms

# The overlay's song list scrolled by the wheel over 100,000 hits, beside the same list of ten songs. To and
# fro, the rows are the same in both, so only the length of the list can tell them apart; within a run the
# ratio moves by about a quarter either way on a busy machine, hence the limit. Onward, every frame lays out
# rows it has not shown before, and is held to one frame of a 60 Hz display.
"$bin/zov_bench" library library >/dev/null
"$bin/zov_bench" scan library songs.dat >/dev/null
"$bin/zov_bench" scroll songs.dat >scroll.json
ratio "scroll: 100,000 hits to and fro, against ten" "$(figure to_and_fro_frame_ms <scroll.json)" \
  "$(figure ten_hits_to_and_fro_frame_ms <scroll.json)" 1.5 ms
bound "scroll: 100,000 hits onward, a frame" "$(figure onward_frame_ms <scroll.json)" 16.7 ms

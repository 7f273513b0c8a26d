# One full-HD frame with the mixer docked, on a song that plays every channel and drum piece and on a studio
# song of sixteen tracks, built and turned into triangles while the meters move.
"$bin/zov_bench" mixer >mixer.json
bound "mixer: a frame of the whole band" "$(figure band_frame_ms <mixer.json)" 2 ms
bound "mixer: a frame of a sixteen-track studio song" "$(figure studio_frame_ms <mixer.json)" 2 ms
bound "mixer: texts shaped in a steady frame" "$(figure band_texts_shaped <mixer.json)" 0 texts

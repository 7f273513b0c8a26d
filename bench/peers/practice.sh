# The practice windows' full-HD frames, built and turned into triangles: the drum machine's with the metronome
# on, the drum pads' at their widest with every spot lit, the notes view of a guitar, a drum kit and a piano
# with the staff, and each game in play. Then the fret map's rebuild for a new key and the kit picture's one
# decode, and the idle player with the drum machine's and the drum pads' windows open.
"$bin/zov_bench" practice >practice.json
for window in rhythm_window pads_window_lit notes_guitar notes_drums notes_piano game_runner game_snake game_2048 \
  game_colours game_bricks; do
  bound "practice: $window, a full-HD frame" "$(figure "${window}_ms" <practice.json)" 2 ms
done
bound "practice: the fret map of 3,000 guitar notes for a new key" \
  "$(figure fret_map_rebuild_3000_ms <practice.json)" 4 ms
bound "practice: the kit picture's decode and resize" "$(figure kit_picture_decode_ms <practice.json)" 100 ms

"$root/scripts/headless" "$bin/zov_bench" idle idle-practice 20 practice >idle-practice.json
"$root/scripts/headless" "$bin/zov_bench" idle idle-plain 20 >idle-plain.json
bound "idle: the UI thread with the practice windows open" \
  "$(figure ui_thread_core_percent <idle-practice.json)" 1 "% of a core"
# The idle player draws a few frames of its own as it settles (see docs/performance.md); the windows add none.
bound "idle: frames the practice windows add" \
  "$(($(figure frames <idle-practice.json) - $(figure frames <idle-plain.json)))" 0 frames

# The player's UI thread: its start-up on a catalogue of 100,000 songs, and the start of a song.
"$bin/zov_bench" library library >/dev/null
mkdir -p data
"$bin/zov_bench" scan library data/songs.dat >/dev/null
"$bin/zov_bench" player data "$bin" "$bin/songs/ZOV Test/ZOVTEST3 Full Band Test.zov" >player.json
bound "player: start-up on 100,000 songs, without waiting for the bank" "$(figure first_frame_ms <player.json)" 300 ms
printf '%-44s %8.3f ms (no limit)\n' "player: till the catalogue is there to search" "$(figure catalogue_ms <player.json)"
taskset -c 0-1 "$bin/zov_bench" player data "$bin" "$bin/songs/ZOV Test/ZOVTEST3 Full Band Test.zov" >two.json
bound "player: the same start-up, processors 0-1" "$(figure first_frame_ms <two.json)" 300 ms
bound "player: start of a preloaded song" "$(figure longest_preloaded_song_start_ms <player.json)" 50 ms
bound "player: start of a song that was not preloaded" "$(figure song_start_ms <player.json)" 50 ms
bound "player: first frame waited for the bank" \
  "$(awk -v loading="$(figure bank_loading_at_first_frame <player.json)" 'BEGIN { print 1 - loading }')" 0 times
# The lite player on the same catalogue: its first frame also starts its search for sound files.
"$bin/zov_bench" player data "$bin" "$bin/songs/ZOV Test/ZOVTEST3 Full Band Test.zov" --lite >lite.json
bound "player --lite: start-up on 100,000 songs" "$(figure first_frame_ms <lite.json)" 300 ms
printf '%-44s %8.3f ms (no limit)\n' "player --lite: the full player's, in this run" "$(figure first_frame_ms <player.json)"

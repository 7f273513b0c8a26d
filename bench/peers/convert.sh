# Converting ordinary NCN songs, with analysis and verification, held to eight processors.
"$bin/zov_bench" ncn-songs ncn 2000 >/dev/null
taskset -c 0-7 "$bin/zov_bench" convert ncn out >convert.json
bound "convert: songs that failed" "$(figure failed <convert.json)" 0 songs
# At least 200 songs a second is at most 5 ms of the run's wall time for each song.
bound "convert: wall time per song on 8 processors" \
  "$(awk -v rate="$(figure songs_per_s <convert.json)" 'BEGIN { print (rate > 0 ? 1000 / rate : 1e9) }')" 5 ms

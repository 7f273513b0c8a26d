# Scanning and searching a library of 100,000 songs of Thai words.
"$bin/zov_bench" library library >/dev/null
ours=$(wall_seconds "$bin/zov_bench" scan library songs.dat)
peer=$(wall_seconds sh -c 'find library -type f -name "*.lyr" -exec cat {} + >/dev/null')
ratio "scan: 100,000 songs, against find and cat" "$ours" "$peer" 0.4
ours=$(wall_seconds taskset -c 0-1 "$bin/zov_bench" scan library two.dat)
peer=$(wall_seconds taskset -c 0-1 sh -c 'find library -type f -name "*.lyr" -exec cat {} + >/dev/null')
ratio "scan: the same, processors 0-1" "$ours" "$peer" 0.4

like=$(python3 - <<'PY'
import sqlite3, time
db = sqlite3.connect("songs.dat")
start = time.perf_counter()
db.execute("SELECT count(*) FROM songs WHERE id LIKE ?1 OR title LIKE ?1 OR artist LIKE ?1", ("%qqqq%",)).fetchone()
print((time.perf_counter() - start) * 1000)
PY
)
for query in "" "ก" "qqqqzzzz"; do
  ms=$("$bin/zov_bench" search songs.dat "$query" | figure ms)
  ratio "search: \"$query\" against one LIKE pass" "$ms" "$like" 0.25 ms
done
ms=$("$bin/zov_bench" lyrics songs.dat "กขค" | figure ms)
bound "lyrics: one search once indexed" "$ms" 50 ms
# A line of one song with one letter changed, which only the approximate stage finds.
line=$(sed -n 10p library/Lyrics/100500.lyr | iconv -f CP874 -t UTF-8 | tr -d '\r')
mistyped=$(python3 -c 'import sys; s = sys.argv[1]; i = len(s) // 2; print(s[:i] + ("ข" if s[i] == "ก" else "ก") + s[i + 1:])' "$line")
ms=$("$bin/zov_bench" lyrics songs.dat "$mistyped" | figure ms)
bound "lyrics: a line with one wrong letter" "$ms" 50 ms
# The opening itself, without the start and the exit of a program that links every library of the suite:
# the median of five, since one opening on a busy machine may wait for a processor longer than it works.
for _ in 1 2 3 4 5; do "$bin/zov_bench" open songs.dat; done >open.json
median() { python3 -c 'import json, statistics, sys; print(statistics.median(json.loads(l)[sys.argv[1]] for l in sys.stdin))' "$1"; }
bound "open: the catalogue, median of five" "$(median wall_s <open.json)" 0.4 s
printf '%-44s %8.3f s (no limit)\n' "open: its processor time, median of five" "$(median open_cpu_s <open.json)"
peak=$(/usr/bin/time -f %M "$bin/zov_bench" open songs.dat 2>&1 >/dev/null | tail -n 1)
bound "open: peak memory" "$(awk -v kb="$peak" 'BEGIN { print kb / 1024 }')" 150 MB

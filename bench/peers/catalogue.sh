# Scanning and searching a library of 100,000 songs of Thai words.
"$bin/zov_bench" library library >/dev/null
ours=$(wall_seconds "$bin/zov_bench" scan library songs.dat)
peer=$(wall_seconds sh -c 'find library -type f -name "*.lyr" -exec cat {} + >/dev/null')
ratio "scan: 100,000 songs, against find and cat" "$ours" "$peer" 1.0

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
open=$(wall_seconds "$bin/zov_bench" open songs.dat)
bound "open: the catalogue" "$open" 0.4 s

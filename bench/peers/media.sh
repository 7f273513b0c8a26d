# The music player's decoding, rate conversion and ten bands against ffmpeg's, on a three-minute MP3 at
# 44.1 kHz played at 48 kHz; its device callback, its search and its folder walk.
ffmpeg -loglevel error -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=180" -ac 2 -b:a 192k tone.mp3
ours=$(cpu_seconds "$bin/zov_bench" mp3-play tone.mp3)
bands=""
for hz in 60 170 310 600 1000 3000 6000 12000 14000 16000; do bands="${bands}equalizer=f=$hz:t=q:w=1.4:g=3,"; done
peer=$(cpu_seconds ffmpeg -loglevel error -i tone.mp3 -af "${bands}aresample=48000" -f null -)
ratio "mp3-play: processor time, ten bands, 44.1 to 48 kHz" "$ours" "$peer" 1.0

out=$("$bin/zov_bench" mp3-callback)
bound "mp3-callback: median of a 512-frame buffer" "$(figure median_ms <<<"$out")" 0.05 ms
bound "mp3-callback: allocations in the callback" "$(figure allocations <<<"$out")" 0 calls

out=$("$bin/zov_bench" media-filter)
bound "media-filter: \"love song\" over 50,000 tracks" "$(figure median_ms <<<"$out")" 5 ms

# The music walk as the player runs it, inside the program (the median of fifteen after one that fills the
# system's caches), against the whole of find's run over the same folders in the same run, the median of
# fifteen too; find's own start and exit, timed over an empty folder, are shown beside.
median_run() {
  python3 - "$@" <<'PY'
import statistics, subprocess, sys, time
times = []
for _ in range(15):
    start = time.perf_counter()
    subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=True)
    times.append(time.perf_counter() - start)
print(statistics.median(times) * 1000)
PY
}
mkdir -p empty
for names in "ASCII album track" "Thai อัลบั้ม เพลง"; do
  read -r kind album track <<<"$names"
  mkdir -p "$album"
  for i in $(seq 1 200); do
    mkdir -p "$album/$album $i"
    for j in $(seq 1 100); do : >"$album/$album $i/$track $j.mp3"; done
  done
  out=$("$bin/zov_bench" media-walk "$album")
  peer=$(median_run find -L "$album" -type f)
  ratio "media-walk: the walk, $kind, against find -L" "$(figure median_ms <<<"$out")" "$peer" 1.5 ms
  printf '%-44s %8.3f ms (no limit)\n' "media-walk: its folder walk alone, $kind" "$(figure walk_ms <<<"$out")"
done
printf '%-44s %8.3f ms (no limit)\n' "media-walk: find's start and exit, in its run" "$(median_run find -L empty -type f)"

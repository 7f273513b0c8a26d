# The Windows build under Wine against this build, on the same figures of the render and the stage: Wine
# costs little for pure computation, so a Windows build more than 1.3 times slower has lost something, such
# as an optimisation or a vector path. The two take turns, ZOV_WINE_ROUNDS times (5), and the medians of the
# rounds are compared, so that a busy moment of the machine falls on both. It builds zov_bench in
# build/windows first, which `cmake --preset windows` makes over the libraries of scripts/windows-deps.
windows=$root/build/windows
if ! command -v wine >/dev/null || [ ! -f "$windows/build.ninja" ]; then
  echo "wine: skipped: it needs Wine and a Windows build in $windows (see docs/windows.md)"
  exit 0
fi
cmake --build "$windows" --target zov_bench >wine-build.log 2>&1 || {
  echo "wine: the Windows zov_bench did not build: MISSED"
  tail -n 20 wine-build.log
  exit 0
}
# No screen: neither figure draws into a window.
on_wine() { env -u DISPLAY "$root/scripts/wine" "$windows/bin/zov_bench.exe" "$@"; }

# The median over the rounds of one member of the JSON objects, one a line: median NAME < FILE
median() {
  python3 -c 'import json, statistics, sys
print(statistics.median(json.loads(line)[sys.argv[1]] for line in sys.stdin if line.strip()))' "$1"
}

bank=/usr/share/sounds/sf2/TimGM6mb.sf2
song=/usr/share/games/openttd/baseset/openmsx/boogi_marabi_redfarn.mid
echo "wine: $(wine --version 2>/dev/null), load average $(cut -d ' ' -f 1-3 /proc/loadavg) before"
for _ in $(seq "${ZOV_WINE_ROUNDS:-5}"); do
  "$bin/zov_bench" stage >>linux-stage.json
  on_wine stage >>wine-stage.json
  "$bin/zov_bench" render "$bank" "$song" linux.wav >>linux-render.json
  on_wine render "$bank" "$song" wine.wav >>wine-render.json
done
echo "wine: load average $(cut -d ' ' -f 1-3 /proc/loadavg) after"
ratio "wine: render, processor time" "$(median cpu_s <wine-render.json)" "$(median cpu_s <linux-render.json)" 1.3
for frame in mid_line_frame empty_frame mid_line_widest_borders_frame own_moving_picture_frame; do
  ratio "wine: stage, ${frame//_/ }" "$(median ${frame}_ms <wine-stage.json)" \
    "$(median ${frame}_ms <linux-stage.json)" 1.3 ms
done

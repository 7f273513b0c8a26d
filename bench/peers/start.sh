# A start and an exit of each program, with no work between, against FluidSynth telling its version:
# processor time, the median of five of each. Every program pays this at each start.
programs=$(sed -n 's/^zov_program(\([A-Za-z_]*\) .*/\1/p' "$root"/app/*/CMakeLists.txt)
# shellcheck disable=SC2086
"$root/scripts/build" $programs >&2
"$bin/zov_bench" start >start.json
for _ in 1 2 3 4 5; do cpu_seconds fluidsynth --version; done | sort -g | sed -n 3p >peer.txt
python3 -c 'import json, sys
for name, ms in json.load(open("start.json")).items():
    if name != "most_ms": print("%-44s %8.1f ms (no limit)" % ("start: " + name[:-3], ms))'
printf '%-44s %8.1f ms (no limit)\n' "start: the peer, fluidsynth --version" "$(awk '{ print $1 * 1000 }' peer.txt)"
bound "start: the costliest program" "$(figure most_ms <start.json)" 30 ms

# A start and an exit of each program, with no work between, against FluidSynth telling its version:
# processor time, the median of five of each. Every program pays this at each start.
"$root/scripts/build" zov_karaoke ZOV_Lyric_Painter ZOV_Song_Dodoveroz ZOV_SoundFont_Dodoveroz >&2
"$bin/zov_bench" start >start.json
for _ in 1 2 3 4 5; do cpu_seconds fluidsynth --version; done | sort -g | sed -n 3p >peer.txt
peer=$(awk '{ print $1 * 1000 }' peer.txt)
for program in zov_karaoke ZOV_Lyric_Painter ZOV_Song_Dodoveroz ZOV_SoundFont_Dodoveroz zov_bench; do
  printf '%-44s %8.1f ms (no limit)\n' "start: $program" "$(figure "${program}_ms" <start.json)"
done
printf '%-44s %8.1f ms (no limit)\n' "start: the peer, fluidsynth --version" "$peer"
bound "start: the costliest program" "$(figure most_ms <start.json)" 30 ms

# The whole engine against FluidSynth: processor time of rendering one song on the same SF2 bank.
bank=/usr/share/sounds/sf2/TimGM6mb.sf2
song=/usr/share/games/openttd/baseset/openmsx/boogi_marabi_redfarn.mid
ours=$(cpu_seconds "$bin/zov_bench" render "$bank" "$song" ours.wav)
peer=$(cpu_seconds fluidsynth -ni -q -r 48000 -F peer.wav "$bank" "$song")
ratio "render: processor time" "$ours" "$peer" 0.2
ours=$(cpu_seconds taskset -c 0-1 "$bin/zov_bench" render "$bank" "$song" two.wav)
peer=$(cpu_seconds taskset -c 0-1 fluidsynth -ni -q -r 48000 -F peer.wav "$bank" "$song")
ratio "render: processor time, processors 0-1" "$ours" "$peer" 0.2
bound "render: worst block" "$("$bin/zov_bench" render "$bank" "$song" again.wav | figure worst_block_ms)" 10.667 ms
# On 2 processors, with the UI thread drawing the karaoke screen beside the engine.
bound "render: worst block, 0-1, the stage drawn" \
  "$(taskset -c 0-1 "$bin/zov_bench" render "$bank" "$song" staged.wav --stage | figure worst_block_ms)" 10.667 ms
# The same input gives the same file.
bound "render: bytes that differ between two renders" "$(cmp -l ours.wav again.wav 2>/dev/null | wc -l)" 0 bytes

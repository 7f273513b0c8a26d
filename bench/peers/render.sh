# The whole engine against FluidSynth: processor time of rendering one song on the same SF2 bank.
bank=/usr/share/sounds/sf2/TimGM6mb.sf2
song=/usr/share/games/openttd/baseset/openmsx/boogi_marabi_redfarn.mid
ours=$(cpu_seconds "$bin/zov_bench" render "$bank" "$song" ours.wav)
peer=$(cpu_seconds fluidsynth -ni -q -r 48000 -F peer.wav "$bank" "$song")
ratio "render: processor time" "$ours" "$peer" 0.7
bound "render: worst block" "$("$bin/zov_bench" render "$bank" "$song" again.wav | figure worst_block_ms)" 10.667 ms
# The same input gives the same file.
bound "render: bytes that differ between two renders" "$(cmp -l ours.wav again.wav 2>/dev/null | wc -l)" 0 bytes

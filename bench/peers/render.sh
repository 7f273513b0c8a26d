# The whole engine against FluidSynth: processor time of rendering one song on the same SF2 bank.
bank=/usr/share/sounds/sf2/TimGM6mb.sf2
song=/usr/share/games/openttd/baseset/openmsx/boogi_marabi_redfarn.mid
ours=$(cpu_seconds "$bin/zov_bench" render "$bank" "$song" ours.wav)
peer=$(cpu_seconds fluidsynth -ni -q -r 48000 -F peer.wav "$bank" "$song")
ratio "render: processor time" "$ours" "$peer" 0.7
bound "render: worst block" "$("$bin/zov_bench" render "$bank" "$song" ours.wav | figure worst_block_ms)" 10.667 ms

# The whole engine against FluidSynth: processor time of rendering one song on the same SF2 bank.
bank=/usr/share/sounds/sf2/TimGM6mb.sf2
song=/usr/share/games/openttd/baseset/openmsx/boogi_marabi_redfarn.mid
ours=$(cpu_seconds "$bin/zov_bench" render "$bank" "$song" ours.wav)
peer=$(cpu_seconds fluidsynth -ni -q -r 48000 -F peer.wav "$bank" "$song")
ratio "render: processor time" "$ours" "$peer" 0.2
# On 2 processors, as on a host's laptop, the medians of five pairs: this song, then a General MIDI bank of
# 148 MB with five songs played one after another for 13.7 minutes.
{ read -r ours && read -r peer; } < <(paired cpu_seconds taskset -c 0-1 "$bin/zov_bench" render "$bank" "$song" two.wav \
  -- taskset -c 0-1 fluidsynth -ni -q -r 48000 -F peer.wav "$bank" "$song")
ratio "render: processor time, processors 0-1" "$ours" "$peer" 0.2
large=/usr/share/sounds/sf2/FluidR3_GM.sf2
songs=/usr/share/games/openttd/baseset/openmsx
python3 "$root/bench/peers/long_song.py" long.mid "$song" $songs/{keep_on_rolling,tttheme2,linns_basket,relax_song}.mid
{ read -r ours && read -r peer; } < <(paired cpu_seconds taskset -c 0-1 "$bin/zov_bench" render "$large" long.mid long.wav \
  -- taskset -c 0-1 fluidsynth -ni -q -r 48000 -F peer.wav "$large" long.mid)
ratio "render: the large bank, 13.7 minutes, 0-1" "$ours" "$peer" 0.2
bound "render: worst block" "$("$bin/zov_bench" render "$bank" "$song" again.wav | figure worst_block_ms)" 10.667 ms
# On 2 processors, with the UI thread drawing the karaoke screen beside the engine.
bound "render: worst block, 0-1, the stage drawn" \
  "$(taskset -c 0-1 "$bin/zov_bench" render "$bank" "$song" staged.wav --stage | figure worst_block_ms)" 10.667 ms
# The same input gives the same file.
bound "render: bytes that differ between two renders" "$(cmp -l ours.wav again.wav 2>/dev/null | wc -l)" 0 bytes

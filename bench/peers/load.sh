# Loading the default SF3 bank against FluidSynth loading it and rendering nothing.
bank=/usr/share/sounds/sf3/MuseScore_General.sf3
ours=$(wall_seconds "$bin/zov_bench" load "$bank")
peer=$(wall_seconds fluidsynth -ni -q -r 48000 -F /dev/null "$bank")
ratio "load: SF3 bank" "$ours" "$peer" 1.0

# Loading the default SF3 bank against FluidSynth loading it and rendering nothing.
bank=/usr/share/sounds/sf3/MuseScore_General.sf3
ours=$(wall_seconds "$bin/zov_bench" load "$bank")
peer=$(wall_seconds fluidsynth -ni -q -r 48000 -F /dev/null "$bank")
ratio "load: SF3 bank" "$ours" "$peer" 1.0
# The same on 8, 4 and 2 processors, each beside the peer on the same ones, the medians of five pairs: the
# process decodes on as many as it may run on, so that 2 and 4 show what a laptop with that many does.
for row in 0-7:0.7 0-3:0.7 0-1:0.5; do
  processors=${row%:*}
  { read -r ours && read -r peer; } < <(paired wall_seconds taskset -c $processors "$bin/zov_bench" load "$bank" \
    -- taskset -c $processors fluidsynth -ni -q -r 48000 -F /dev/null "$bank")
  ratio "load: SF3 bank, processors $processors" "$ours" "$peer" "${row#*:}"
done
# The bank's samples are held once: at its peak the whole process holds less than twice their bytes.
peak_kb=$(/usr/bin/time -f %M "$bin/zov_bench" load "$bank" 2>&1 >load.json | tail -n 1)
ratio "load: peak memory against its samples" "$(awk -v kb="$peak_kb" 'BEGIN { print kb / 1024 }')" \
  "$(awk -v bytes="$(figure sample_bytes <load.json)" 'BEGIN { print bytes / 1048576 }')" 2.0 MB

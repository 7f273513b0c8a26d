# Packing the default SoundFont, beside reading and writing its bytes whole. There is no limit, only a figure.
bank=/usr/share/sounds/sf2/TimGM6mb.sf2
"$bin/zov_bench" pack "$bank" bank.zovsf >pack.json
printf '%-44s %8.3f s against %8.3f s: %6.2f (no limit)\n' "pack: TimGM6mb against a plain copy" \
  "$(figure wall_s <pack.json)" "$(figure copy_s <pack.json)" "$(figure ratio_to_copy <pack.json)"
# Packing the default SF3 bank beside loading it as the player does, the processor seconds of each whole
# program, the medians of five pairs: the pack checks that the bank plays from its tables and zones, where the
# load decodes every sample. And the pack's peak, which holds the file, its bank and the copy read back.
bank=/usr/share/sounds/sf3/MuseScore_General.sf3
{ read -r ours && read -r peer; } < <(paired cpu_seconds "$bin/zov_bench" pack "$bank" bank.zovsf \
  -- "$bin/zov_bench" load "$bank")
ratio "pack: SF3 bank against loading it" "$ours" "$peer" 0.4
peak_kb=$(/usr/bin/time -f %M "$bin/zov_bench" pack "$bank" bank.zovsf 2>&1 >/dev/null | tail -n 1)
bound "pack: SF3 bank, peak memory" "$(awk -v kb="$peak_kb" 'BEGIN { print kb / 1024 }')" 200 MB

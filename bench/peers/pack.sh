# Packing the default SoundFont, beside reading and writing its bytes whole. There is no limit, only a figure.
bank=/usr/share/sounds/sf2/TimGM6mb.sf2
"$bin/zov_bench" pack "$bank" bank.zovsf >pack.json
printf '%-44s %8.3f s against %8.3f s: %6.2f (no limit)\n' "pack: TimGM6mb against a plain copy" \
  "$(figure wall_s <pack.json)" "$(figure copy_s <pack.json)" "$(figure ratio_to_copy <pack.json)"

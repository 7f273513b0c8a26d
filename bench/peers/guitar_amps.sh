# The rock test song's guitars on the outputs that the split gives them, through the chains of real guitar and
# without: how far their level above 9 kHz falls from 0.6 s on, on both banks of the checks.
song=$bin/../app/karaoke/rock.zov
for bank in /usr/share/sounds/sf2/TimGM6mb.sf2 "$bin/soundfonts/MuseScore_General.sf3"; do
  drop=$("$bin/zov_bench" guitar-amps "$bank" "$song" | figure top_drop_db)
  awk -v title="guitar amps: top end, $(basename "$bank")" -v drop="$drop" 'BEGIN {
    printf "%-44s %8.2f dB lower above 9 kHz (at least 6) %s\n", title, drop,
      (drop ~ /^[0-9.eE+-]+$/ && drop >= 6) ? "kept" : "MISSED"
  }'
done

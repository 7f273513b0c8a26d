#!/usr/bin/env bash
# A channel given another bank, as a host gives it one: on the sound window's channel page, channel 1's
# SoundFont list set to the second bank of the rack. The instrument test song recorded from its start sounds
# otherwise than before, where two takes before the change sound alike; after a restart the stored routing and
# the channel's row still name the second bank.
#   sound_channels.sh PLAYER
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
data=$XDG_DATA_HOME/zov-karaoke/data
cd "$HOME"
second=/usr/share/sounds/sf2/TimGM6mb.sf2
first=/usr/share/sounds/sf3/MuseScore_General_Lite.sf3
for bank in "$first" "$second"; do [ -e "$bank" ] || fail "no $bank for the rack"; done
settings="{\"tour_done\": true, \"language\": \"Thai\", \"audio_steady\": 2, \"soundfonts\": [\"$first\", \"$second\"]}"

# The level in dB of three bands of a recording, low, middle and high, on one line.
bands() {
  local hz
  for hz in 250 1000 4000; do
    ffmpeg -loglevel error -i "$1" -af "bandpass=f=$hz:width_type=q:w=2,astats=metadata=1,\
ametadata=print:key=lavfi.astats.Overall.RMS_level:file=-" -f null - |
      sed -n 's/^lavfi.astats.Overall.RMS_level=//p' | tail -1 | tr '\n' ' '
  done
}
# The largest difference in dB between the bands of two recordings.
apart() {
  awk -v a="$(bands "$1")" -v b="$(bands "$2")" 'BEGIN {
    n = split(a, x); split(b, y); most = 0
    for (i = 1; i <= n; i++) { d = x[i] - y[i]; if (d < 0) d = -d; if (d > most) most = d }
    printf "%.2f\n", most }'
}
# Channel 1's row of the channel page: the page's heading, then the first row below it.
channel_one() {
  find_text "$window" "ให้แต่ละแชนแนล และปักเสียงแทนที่เพลงเลือก"
  read -r _ y <<<"$text_at"
  row_top=$((y - geometry[1] + 10))
}
open_channels() {
  on_window "$window" key ctrl+f
  find_text "$window" "ชุดกลอง"
  read -r x y <<<"$text_at"
  find_text "$window" "แชนแนล" $((x - geometry[0] - 60)) 0 150 $((y - geometry[1]))
  on_window "$window" mousemove --sync $text_at click 1
  channel_one
}

start_test_song "$settings"
record_from_start before
record_from_start again
open_channels
find_text "$window" "MuseScore_General" 0 "$row_top" "${geometry[2]}" 70
on_window "$window" mousemove --sync $text_at click 1
sleep 0.5
read -r x y <<<"$text_at"
find_text "$window" "2 · TimGM6mb" $((x - geometry[0] - 150)) $((y - geometry[1])) 500 200
xdotool mousemove --sync $text_at click 1
sleep 0.5
shot channels.png
on_window "$window" key Escape
sleep 1
record_from_start changed
unchanged=$(apart before.wav again.wav) changed=$(apart before.wav changed.wav)
echo "the bands apart by $unchanged dB between two takes, by $changed dB once channel 1 has the second bank"
awk -v u="$unchanged" -v c="$changed" 'BEGIN { exit !(c >= 1 && c >= 3 * u) }' ||
  fail "channel 1 on the second bank sounds as before: $changed dB apart, where two takes are $unchanged dB apart"

close_window 'ZOVELTA KARAOKE'
ended "$pid" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"
routing=$(python3 -c "import json; print(json.load(open('$data/config.json'))['routing'][:2])")
expect "the stored routing of channels 1 and 2" "$routing" "[1, 0]"

start_player "$(cat "$data/config.json")"
read -ra geometry <<<"$(geometry_of "$window")"
open_channels
find_text "$window" "2 · TimGM6mb" 0 "$row_top" "${geometry[2]}" 70
shot channels_again.png
close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

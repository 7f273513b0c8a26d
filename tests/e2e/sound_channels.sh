#!/usr/bin/env bash
# A channel given another bank, as a host gives it one: on the sound window's channel page, channel 1's
# SoundFont list set to the second bank of the rack. The instrument test song recorded from its start sounds
# otherwise than before, where two takes before the change sound alike; then channel 1 pinned to the second
# bank's preset 000:024 from its pin list sounds otherwise again and names it. After a restart the stored routing
# and the channel's row still name the second bank; removed from the rack by its row's button, the second bank
# leaves channel 1 on the first, as stored.
#   sound_channels.sh PLAYER
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"
rack_banks
settings="{\"tour_done\": true, \"language\": \"Thai\", \"audio_steady\": 2, \"soundfonts\": [\"$first\", \"$second\"]}"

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
# Whether channel 1's row shows TEXT, the row found afresh at each look, as a pick may scroll the page:
# `channel_one_shows TEXT`, waited for as `await` waits.
channel_one_shows() (
  patience=0
  fail() { echo "$1" && exit 1; }
  channel_one
  find_text "$window" "$1" 0 "$row_top" "${geometry[2]}" 70
)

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
unchanged=$(bands_apart before.wav again.wav) changed=$(bands_apart before.wav changed.wav)
echo "the bands apart by $unchanged dB between two takes, by $changed dB once channel 1 has the second bank"
awk -v u="$unchanged" -v c="$changed" 'BEGIN { exit !(c >= 1 && c >= 3 * u) }' ||
  fail "channel 1 on the second bank sounds as before: $changed dB apart, where two takes are $unchanged dB apart"

# The pin list opens below its box; the preset is some twenty rows down it.
open_channels
find_text "$window" "ตามเพลง" 0 "$row_top" "${geometry[2]}" 70
on_window "$window" mousemove --sync $text_at click 1
read -r x y <<<"$text_at"
# The wheel turns the list once it shows, not the page below it.
find_text "$window" "000:0" $((x - geometry[0] - 150)) $((y - geometry[1])) 400 350
xdotool mousemove --sync "$x" $((y + 150))
for _ in 1 2 3 4 5 6 7 8 9 10; do
  xdotool click 5
  sleep 0.2
done
find_text "$window" "000:024  Nylon" $((x - geometry[0] - 150)) $((y - geometry[1])) 400 350
xdotool mousemove --sync $text_at click 1
sleep 0.5
# The page back at its top, had the wheel turned it.
for _ in 1 2 3 4 5; do xdotool click 4; done
await channel_one_shows "000:024  Nylon Guitar"
shot pinned.png
on_window "$window" key Escape
sleep 1
record_from_start pinned
pinned=$(bands_apart changed.wav pinned.wav)
echo "the bands apart by $pinned dB once channel 1 is pinned to 000:024"
awk -v u="$unchanged" -v p="$pinned" 'BEGIN { exit !(p >= 1 && p >= 3 * u) }' ||
  fail "channel 1 pinned to 000:024 sounds as before: $pinned dB apart, where two takes are $unchanged dB apart"

close_window 'ZOVELTA KARAOKE'
ended "$pid" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"
routing=$(python3 -c "import json; print(json.load(open('$data/config.json'))['routing'][:2])")
expect "the stored routing of channels 1 and 2" "$routing" "[1, 0]"

start_player "$(cat "$data/config.json")"
read -ra geometry <<<"$(geometry_of "$window")"
open_channels
await channel_one_shows "2 · TimGM6mb"
shot channels_again.png
# The rack page's entry in the list of pages, by its whole text: the window's title only holds it.
click_widget "SoundFont"
find_text "$window" "TimGM6mb1.sf2"
read -r _ y <<<"$text_at"
# The remove button stands just right of the row's "use on every channel" button.
find_text "$window" "ใช้กับทุกแชนแนล" 0 $((y - geometry[1] - 20)) "${geometry[2]}" 40
read -r x y <<<"$text_at"
xdotool mousemove --sync $((x + 80)) "$y" click 1
sleep 0.5
open_channels
await channel_one_shows "1 · MuseScore"
shot channels_removed.png
close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"
routing=$(python3 -c "import json; c = json.load(open('$data/config.json')); print(len(c['soundfonts']), c['routing'][:2])")
expect "the stored rack and routing of channels 1 and 2 once the second bank is removed" "$routing" "1 [0, 0]"

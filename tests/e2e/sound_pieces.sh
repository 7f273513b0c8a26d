#!/usr/bin/env bash
# A drum piece given a kit of another bank, as a host gives it one: on the sound window's drum kit page, the
# kick's SoundFont list set to the second bank of the rack. The drum test song is recorded from its start with the
# kick alone on outputs 3 and 4 and the other drums on 1 and 2: the kick sounds otherwise than before, where two
# takes before sound alike, and the other drums as they did. The stored `pieces` hold the choice, and after a
# restart the kick's row still names the second bank, the stored choice is kept and the kick sounds as it did
# before the restart.
#   sound_pieces.sh PLAYER
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"
rack_banks
# The kick is the first of the drum pieces; every family, the guide melody and the other pieces stay on 1/2.
band=$(printf '3,%.0s' {1..18}) pieces=$(printf '3,%.0s' {1..15})
settings="{\"tour_done\": true, \"language\": \"Thai\", \"audio_steady\": 2, \"soundfonts\": [\"$first\", \"$second\"],
       \"out_channels\": 4, \"out_split\": {\"on\": true, \"family_mask\": [${band%,}], \"kit_mask\": [12, ${pieces%,}],
       \"melody_mask\": 3}}"

# The drum kit page, by its entry in the list of pages; the kick's row is the first of the pieces. Its SoundFont
# list stands right of its two-line caption, which is 170 points wide: the caption's middle is left in `kick_x`
# and `kick_y`.
open_kick() {
  on_window "$window" key ctrl+f
  find_text "$window" "ชุดกลอง"
  on_window "$window" mousemove --sync $text_at click 1
  sleep 0.5
  find_text "$window" "Kick"
  read -r kick_x kick_y <<<"$text_at"
}
kick_piece() { python3 -c "import json; print(json.load(open('$data/config.json'))['pieces'][0])"; }
# The kick's row names the second bank; then the window is closed and the song recorded as NAME: `kick_taken NAME`
kick_taken() {
  find_text "$window" "2 · TimGM6mb" $((kick_x - geometry[0] + 160)) $((kick_y - geometry[1] - 15)) 300 40
  shot "kick_$1.png"
  on_window "$window" key Escape
  sleep 1
  record_parts "$1" drums kick
}
stop_player() {
  close_window 'ZOVELTA KARAOKE'
  ended "$pid" "the player"
  [ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"
}

start_test_song "$settings" ZOVTEST1
record_parts before drums kick
record_parts again drums kick
unchanged=$(awk -v a="$(bands_apart before-kick.wav again-kick.wav)" -v b="$(bands_apart before-drums.wav again-drums.wav)" \
  'BEGIN { print (a > b ? a : b) }')
open_kick
find_text "$window" "ตามชุดหลัก" $((kick_x - geometry[0] + 160)) $((kick_y - geometry[1] - 15)) 300 40
on_window "$window" mousemove --sync $text_at click 1
sleep 0.5
read -r x y <<<"$text_at"
find_text "$window" "2 · TimGM6mb" $((x - geometry[0] - 150)) $((y - geometry[1])) 500 200
xdotool mousemove --sync $text_at click 1
sleep 0.5
kick_taken changed
sounds_otherwise "the kick, given the second bank's kit" before-kick.wav changed-kick.wav
sounds_as_before "the other drums, beside the kick given the second bank's kit" before-drums.wav changed-drums.wav
stop_player
stored=$(kick_piece)
expect "the kick's stored kit" "$stored" "{'piece': 0, 'font': '$second', 'bank': 128, 'program': 0}"

start_test_song "" ZOVTEST1
open_kick
kick_taken restarted
sounds_as_before "the kick after the restart, beside the last take before it" changed-kick.wav restarted-kick.wav
sounds_otherwise "the kick after the restart, beside the song's own" before-kick.wav restarted-kick.wav
stop_player
expect "the kick's stored kit after a restart" "$(kick_piece)" "$stored"

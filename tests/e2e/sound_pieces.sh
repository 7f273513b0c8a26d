#!/usr/bin/env bash
# A drum piece given a kit of another bank, as a host gives it one: on the sound window's drum kit page, the
# kick's SoundFont list set to the second bank of the rack. The stored `pieces` hold it, and after a restart the
# kick's row still names the second bank and the stored choice is kept.
#   sound_pieces.sh PLAYER
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
data=$XDG_DATA_HOME/zov-karaoke/data
cd "$HOME"
rack_banks

# The drum kit page, by its entry in the list of pages; the kick's row is the first of the pieces. Its SoundFont
# list stands right of its two-line caption, which is 170 points wide: the list's place is left in `kick_list`.
open_kick() {
  on_window "$window" key ctrl+f
  find_text "$window" "ชุดกลอง"
  on_window "$window" mousemove --sync $text_at click 1
  sleep 0.5
  find_text "$window" "Kick"
  read -r kick_x kick_y <<<"$text_at"
}
kick_piece() { python3 -c "import json; print(json.load(open('$data/config.json'))['pieces'][0])"; }

start_player "{\"tour_done\": true, \"language\": \"Thai\", \"soundfonts\": [\"$first\", \"$second\"]}"
read -ra geometry <<<"$(geometry_of "$window")"
open_kick
find_text "$window" "ตามชุดหลัก" $((kick_x - geometry[0] + 160)) $((kick_y - geometry[1] - 15)) 300 40
on_window "$window" mousemove --sync $text_at click 1
sleep 0.5
read -r x y <<<"$text_at"
find_text "$window" "2 · TimGM6mb" $((x - geometry[0] - 150)) $((y - geometry[1])) 500 200
xdotool mousemove --sync $text_at click 1
sleep 0.5
find_text "$window" "2 · TimGM6mb" $((kick_x - geometry[0] + 160)) $((kick_y - geometry[1] - 15)) 300 40
shot kick_piece.png
close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"
stored=$(kick_piece)
expect "the kick's stored kit" "$stored" "{'piece': 0, 'font': '$second', 'bank': 128, 'program': 0}"

start_player "$(cat "$data/config.json")"
read -ra geometry <<<"$(geometry_of "$window")"
open_kick
find_text "$window" "2 · TimGM6mb" $((kick_x - geometry[0] + 160)) $((kick_y - geometry[1] - 15)) 300 40
close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"
expect "the kick's stored kit after a restart" "$(kick_piece)" "$stored"

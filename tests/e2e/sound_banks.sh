#!/usr/bin/env bash
# A sound bank added as a host adds one: Ctrl F opens the sound window on its banks, the add button opens the
# system's file dialog, and the file chosen there loads into the rack and is still there after a restart.
#   sound_banks.sh PLAYER
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
data=$XDG_DATA_HOME/zov-karaoke/data
bank=/usr/share/sounds/sf2/TimGM6mb.sf2
[ -e "$bank" ] || fail "no $bank to add"
start_player '{"tour_done": true, "language": "Thai"}'
on_window "$window" key ctrl+f
# The add button spans the window's page below the rack's one row: on the player's first 1280 x 780 window, its
# middle lies there.
sleep 1
xdotool mousemove --window "$window" --sync 739 261 click 1
dialog() { window_of 'เลือก SoundFont / SFZ' | grep . || { echo "no file dialog is shown" && return 1; }; }
await dialog
on_window "$(dialog)" key ctrl+l
xdotool type --delay 20 "$bank"
xdotool key Return
dialog_gone() { ! dialog >/dev/null || { echo "the file dialog is still shown" && return 1; }; }
await dialog_gone
sleep 1 # a frame of the player's takes the dialog's answer

# The rack is stored as it stands when the player ends; the bank is in it once it has loaded.
close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"
grep -q "\"$bank\"" "$data/config.json" || fail "the added bank is not in the rack: $(grep -A4 '"soundfonts"' "$data/config.json")"

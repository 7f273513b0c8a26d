#!/usr/bin/env bash
# The EQ windows heard: the instrument test song's piano alone, recorded from the start of the song with its
# channel EQ reset and again once the EQ's mid point is dragged to +12 dB at 1 kHz, gains that much in its
# 1 kHz band; the whole
# mix gains 10 dB there once the master EQ's 1 kHz band is dragged to the top, and the saved settings hold all
# 48 bands. The windows are reached as a host reaches them, through the menus, on a window of 1280 x 780.
set -euo pipefail
player=$1

source "$(dirname "$0")/show_tools.sh"
source "$(dirname "$0")/mixer_tools.sh"

start_test_song '{"tour_done": true, "mixer_docked": true, "eq_gains": [], "eq_q": []}'

# The loudness in dB of a recording about a frequency, over four seconds from its first sound: a busy machine
# starts the song later in one take than in another, and the same notes are compared.
band_db() {
  local narrow="bandpass=f=$2:width_type=q:w=6"
  ffmpeg -loglevel error -i "$HOME/$1.wav" -af "$(from_onset 4),$narrow,$narrow,\
astats=metadata=1,ametadata=print:key=lavfi.astats.Overall.RMS_level:file=-" -f null - |
    sed -n 's/^lavfi.astats.Overall.RMS_level=//p' | tail -1
}
# Fails unless the 1 kHz band of AFTER lies within a decibel of GAIN above that of BEFORE.
gained() {
  local before after
  before=$(band_db "$1" 1000) after=$(band_db "$2" 1000)
  echo "$3: at 1 kHz $before dB, then $after dB"
  awk -v b="$before" -v a="$after" -v g="$4" 'BEGIN { d = a - b - g; exit !(b != "" && a != "" && d <= 1 && d >= -1) }' ||
    fail "$3 did not gain $4 dB at 1 kHz"
}

# The piano alone: its strip (the second of the docked mixer) soloed, then its fader's menu's EQ entry.
on_window "$window" key ctrl+Up
strip_widget "Grand Piano" "โซโล่"
read -ra piano_s <<<"$widget"
press "${piano_s[@]}"
strip_fader "Grand Piano"
pick_from_menu "$window" $((fader[0] + fader[2] / 2 - geometry[0])) $((fader[1] + fader[3] / 2 - geometry[1])) \
  "อีควอไลเซอร์ของช่องนี้…"
# The music style's mix has shaped the piano: the reset leaves every point at 0 dB, the mid one at 1 kHz.
# The window's first place follows the room that the mixer leaves it, so its places are taken from its reset
# button, found by its text, which stands at 512 88 when the window is where it was first drawn.
widget_at "รีเซ็ตอีคิว"
read -r reset_x reset_y <<<"$widget"
read -r first_x first_y <<<"$(at 512 88)"
dx=$((reset_x - first_x)) dy=$((reset_y - first_y))
xdotool mousemove "$reset_x" "$reset_y" click 1
sleep 0.5
record_from_start piano
# The graph spans 93 to 653 across (20 Hz to 20 kHz) and 162 to 372 down (+18 to -18 dB).
drag $((410 + dx)) $((267 + dy)) $((410 + dx)) $((197 + dy))
record_from_start piano_eq
gained piano piano_eq "the piano's channel EQ" 12

# The master EQ, from the sound group of the main menu; its 1 kHz band, the 25th, is the first of the page it
# opens on. A press in a band's column puts its point under the pointer, and above the graph's top, where the
# band's number stands, it is at its highest.
press "${piano_s[@]}" # the piano's solo off again
pick_from_menu "$window" 40 70 "เสียงและมิกเซอร์" "อีควอไลเซอร์รวม"
widget_at 25
read -r band_x band_y <<<"$widget"
record_from_start mix
xdotool mousemove "$band_x" $((band_y + 120)) mousedown 1
sleep 0.3
xdotool mousemove "$band_x" $((band_y + 60))
sleep 0.3
xdotool mousemove "$band_x" "$band_y"
sleep 0.3
xdotool mouseup 1
sleep 0.5
record_from_start mix_eq
gained mix mix_eq "the master EQ" 10

close_window 'ZOVELTA KARAOKE'
ended $pid "the player"
bands=$(python3 -c "import json; c = json.load(open('$data/config.json')); print(len(c['eq_gains']), len(c['eq_q']), c['eq_gains'][24])")
expect "the master EQ's bands after a save" "$bands" "48 48 10.0"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

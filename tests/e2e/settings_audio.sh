#!/usr/bin/env bash
# The audio section of the settings window as a host meets it, in Thai, on the sound server's device of 48000 Hz.
# 96000 Hz asked for there says that 48000 Hz is in use and which rate was asked for, and is kept; the input switched
# on shows a tone that comes into the capture port on its meter and says "มีสัญญาณเข้าแล้ว". Pictures are left
# in $ZOV_SHOTS.
#   settings_audio.sh PLAYER
set -euo pipefail
player=$1
shots=${ZOV_SHOTS:-$HOME}
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

start_player '{"tour_done": true, "language": "Thai", "test_songs_added": true}'
read -ra geometry <<<"$(geometry_of "$window")"
on_window "$window" key ctrl+comma
find_text "$window" "เสียงออก" 0 0 400 "${geometry[3]}"
click_at $text_at
scroll_to "ความถี่เสียง (Sample rate)"
shot audio_section.png

# The rate's chips stand below its title and note, which may be the last lines in view; the line below the chips
# names the rate in use.
scroll_to "96000"
click_at $text_at
xdotool mousemove 0 0
find_text "$window" "ตอนนี้ใช้ 48000 Hz (ขอ 96000 Hz แต่ใช้ไม่ได้)"
shot audio_rates.png

# The input, switched on by its chip, meters a tone of the test's joined to the player's first capture port.
scroll_to_widget "รับเสียงเข้า: ปิด"
click_at $widget
xdotool mousemove 0 0
jack_metro -n tone -f 1000 -A 0.3 -b 6 -D 9990 -a 0.1 -d 0.1 &>/dev/null &
own $!
joined() { tone_joined tone 1; }
await joined
find_text "$window" "มีสัญญาณเข้าแล้ว"
shot audio_signal.png
# The meter's bar, just above that line, is lit about two thirds of its length: yellow, for a loud tone.
read -r line_x line_y <<<"$text_at"
centre_of_colour $((line_x - 60)) $((line_y - 40)) 500 30 "255 210 63" 1500 >/dev/null ||
  fail "the input's meter does not show the tone"
shot audio_meter.png

# What was chosen is kept.
close_window 'ZOVELTA KARAOKE'
ended "${owned[0]}" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"
kept=$(python3 -c "import json; print(json.load(open('$data/config.json'))['sample_rate'])")
[ "$kept" = 96000 ] || fail "config.json keeps the rate \"$kept\""

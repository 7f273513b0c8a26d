#!/usr/bin/env bash
# The kick lock of the settings window's audio section as a drummer meets it, in Thai, on the drum test song, whose
# kick plays from its second bar under a voice that sings well above it. Switched on by its switch while the song
# plays, it silences the kick: the band around 60 Hz of what the player sends out falls from the kick's level to
# nearly nothing, while the song goes on. The lock is kept. Pictures are left in $ZOV_SHOTS.
#   settings_kick.sh PLAYER
set -euo pipefail
player=$1
shots=${ZOV_SHOTS:-$HOME}
data=$XDG_DATA_HOME/zov-karaoke/data
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

start_test_song '{"tour_done": true, "language": "Thai"}' ZOVTEST1
band_hz=60
record_from_start with_kick
kick_before=$(band_levels with_kick.wav | tr -d " ")

open_settings_section "เสียงออก"
# Only the cards are read, right of the list of sections: the song's lyrics behind the page name the kick too.
scroll_to "กระเดื่อง" 12 $cards_x 0 700 "${geometry[3]}"
read -r kick_x kick_y <<<"$text_at"
# Its switch ends the row, level with its name and the line below it, its knob light while it is off; the
# switches of the rows above and below lie beyond this strip.
off=$(centre_of_colour $((kick_x + 100)) $((kick_y - 25)) 450 70 "204 210 232" 100) ||
  fail "no switch that is off beside \"กระเดื่อง\""
click_at $off
xdotool mousemove 0 0
read -r switch_x switch_y <<<"$off"
lit() { centre_of_colour $((switch_x - 30)) $((switch_y - 12)) 60 24 "42 192 104" 100 >/dev/null; }
await lit
shot kick_locked.png
on_window "$window" key Escape

record_from_start without_kick
kick_after=$(band_levels without_kick.wav | tr -d " ")
echo "the band around 60 Hz: $kick_before dB with the kick, $kick_after dB with the kick locked"
awk -v db="$kick_before" 'BEGIN { exit !(db > -40) }' || fail "the kick is not heard before it is locked: $kick_before dB"
awk -v before="$kick_before" -v after="$kick_after" 'BEGIN { exit !(after < before - 15) }' ||
  fail "the kick lock left the band around 60 Hz at $kick_after dB, from $kick_before dB"
has_sound without_kick.wav >/dev/null || fail "the song went silent with the kick"

close_window 'ZOVELTA KARAOKE'
ended "$pid" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"
kept=$(python3 -c "import json; print(json.load(open('$data/config.json'))['part_lock'])")
[ "$kept" = "[False, False, True, False]" ] || fail "config.json keeps the locks $kept"

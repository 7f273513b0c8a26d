#!/usr/bin/env bash
# The kick lock of the settings window's audio section as a drummer meets it, in Thai, on the drum test song, whose
# kick plays from its second bar under a voice that sings well above it. Switched on by its switch while the song
# plays, it silences the kick: the band around 60 Hz of what the player sends out falls from the kick's level to
# nearly nothing, while the song goes on. Switched off, and on again while no song plays, as between two songs, it
# lets not even the next song's first kick through. The lock is kept. Pictures are left in $ZOV_SHOTS.
#   settings_kick.sh PLAYER
set -euo pipefail
player=$1
shots=${ZOV_SHOTS:-$HOME}
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

start_test_song '{"tour_done": true, "language": "Thai"}' ZOVTEST1
band_hz=60
record_from_start with_kick
kick_before=$(band_levels with_kick.wav | tr -d " ")

lit() { centre_of_colour $((switch_x - 30)) $((switch_y - 12)) 60 24 "42 192 104" 100 >/dev/null; }
unlit() { ! lit; }
# Turns the kick's switch over on the settings page, and closes the page: `turn_kick_switch lit|unlit`
turn_kick_switch() {
  local switch
  open_settings_section "เสียงออก"
  # Only the cards are read, right of the list of sections: the song's lyrics behind the page name the kick too.
  scroll_to "กระเดื่อง" 12 $cards_x 0 700 "${geometry[3]}"
  read -r kick_x kick_y <<<"$text_at"
  # Its switch ends the row, level with its name and the line below it, its knob light while it is off and green
  # while on; the switches of the rows above and below lie beyond this strip.
  switch=$(centre_of_colour $((kick_x + 100)) $((kick_y - 25)) 450 70 "204 210 232" 100 ||
    centre_of_colour $((kick_x + 100)) $((kick_y - 25)) 450 70 "42 192 104" 100) ||
    fail "no switch beside \"กระเดื่อง\""
  click_at $switch
  xdotool mousemove 0 0
  read -r switch_x switch_y <<<"$switch"
  await "$1"
  [ "$1" = unlit ] || shot kick_locked.png
  on_window "$window" key Escape
}
turn_kick_switch lit

record_from_start without_kick
kick_after=$(band_levels without_kick.wav | tr -d " ")
echo "the band around 60 Hz: $kick_before dB with the kick, $kick_after dB with the kick locked"
awk -v db="$kick_before" 'BEGIN { exit !(db > -40) }' || fail "the kick is not heard before it is locked: $kick_before dB"
awk -v before="$kick_before" -v after="$kick_after" 'BEGIN { exit !(after < before - 15) }' ||
  fail "the kick lock left the band around 60 Hz at $kick_after dB, from $kick_before dB"
has_sound without_kick.wav >/dev/null || fail "the song went silent with the kick"

# The loudest tenth of a second of the band around 60 Hz: one kick let through shows here, as in no average. With
# the kick locked it lies some 40 dB below the kick's; one kick let through, gliding out, lay only 15 dB below.
loudest_moment() {
  ffmpeg -loglevel error -i "$1" -af "bandpass=f=$band_hz:width_type=q:w=2,asetnsamples=n=4800,\
astats=metadata=1:reset=1,ametadata=print:key=lavfi.astats.Overall.RMS_level:file=-" -f null - |
    sed -n 's/^lavfi.astats.Overall.RMS_level=//p' | grep -v inf | sort -g | tail -1
}
# Off while the song plays, so that the kick is heard again; then on while nothing plays, and the song again.
turn_kick_switch unlit
on_window "$window" key F7
sleep 1
turn_kick_switch lit
record_from_start next_song
kick_moment=$(loudest_moment with_kick.wav)
next_moment=$(loudest_moment next_song.wav)
echo "the loudest moment around 60 Hz: $kick_moment dB with the kick, $next_moment dB with it locked between songs"
awk -v kick="$kick_moment" -v later="$next_moment" 'BEGIN { exit !(later < kick - 28) }' ||
  fail "a kick came through the lock at the next song's start: $next_moment dB, the kick $kick_moment dB"
has_sound next_song.wav >/dev/null || fail "the next song went silent with the kick"

close_window 'ZOVELTA KARAOKE'
ended "$pid" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"
kept=$(python3 -c "import json; print(json.load(open('$data/config.json'))['part_lock'])")
[ "$kept" = "[False, False, True, False]" ] || fail "config.json keeps the locks $kept"

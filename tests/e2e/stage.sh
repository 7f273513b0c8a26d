#!/usr/bin/env bash
# The stage around the singer, as a host meets it: on Songkran with the festival skins on, the player shows the
# festival's own pictures and an LED sign across the bottom; on an ordinary day it keeps its own background; and
# after a song with the crowd on, applause follows on the sound device. Pictures are left in $ZOV_SHOTS.
#   stage.sh PLAYER
set -euo pipefail
player=$1
shots=${ZOV_SHOTS:-$HOME}

source "$(dirname "$0")/show_tools.sh"
has_ended() { show_matches '"playing":false'; }

# The mean of red, green and blue over the upper half of the window, where the backdrop shows.
brightness() {
  local geometry
  read -ra geometry <<<"$(geometry_of "$1")"
  ffmpeg -loglevel error -f x11grab -video_size "${geometry[2]}x$((geometry[3] / 2))" \
    -i "$DISPLAY+${geometry[0]},${geometry[1]}" -frames:v 1 -f rawvideo -pix_fmt rgb24 - | od -An -tu1 -v -w3 |
    awk '{ sum += $1 + $2 + $3; n += 3 } END { print int(sum / n) }'
}
# The sign's amber letters along the bottom of the stage.
shows_sign() {
  local geometry
  read -ra geometry <<<"$(geometry_of "$1")"
  centre_of_colour "${geometry[0]}" $((geometry[1] + geometry[3] / 2)) "${geometry[2]}" $((geometry[3] / 2)) \
    "255 176 0" 150 >/dev/null
}

mkdir -p "$data"
# Settings in a language: "Thai" or "English".
settings() {
  cat >"$data/config.json" <<SETTINGS
{"tour_done": true, "language": "$1", "skin_auto": true, "show_clock": true, "crowd_fx": true, "crowd_level": 1,
 "led": {"on": true, "text": "สุขสันต์วันสงกรานต์ ขอให้ชุ่มฉ่ำ", "mode": 1}}
SETTINGS
}
settings Thai

day() {
  faketime "$1" "$player" "${@:2}" &
  own $!
  await_window
  sleep 4
}

day '2027-04-13 20:00:00'
await shows_sign "$window"
shot stage_songkran.png
songkran=$(brightness "$window")
# The second screen, Ctrl+E, carries the sign too.
on_window "$window" key ctrl+e
await window_of 'จอเนื้อร้อง'
await shows_sign "$(shown_window 'จอเนื้อร้อง')"
shot stage_songkran_second_screen.png
close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the player on Songkran"

# An ordinary day, in English.
settings English
day '2027-04-20 20:00:00'
shot stage_ordinary.png
ordinary=$(brightness "$window")
((songkran > ordinary + 30)) || fail "the Songkran pictures do not show: brightness $songkran against $ordinary"

# A song to its end: the crowd cheers on the sound device once the music has stopped.
close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the player on an ordinary day"
day '2027-04-20 20:00:00' ZOVTEST5
# The show file says that nothing plays before the song starts too.
await show_matches '"playing":true'
await has_ended
await is_heard
shot stage_applause.png
close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the player after the song"

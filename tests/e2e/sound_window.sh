#!/usr/bin/env bash
# The sound window: Ctrl F opens it at WIDTH x HEIGHT, or without them (on a small screen) 48 points narrower than
# the player's window and 96 points lower, or 36 lower than the room above its bar where that is less, whole on the
# screen; Escape closes it, and so does a click on the dim backdrop beside it.
#   sound_window.sh PLAYER [WIDTH HEIGHT]
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
start_player '{"tour_done": true, "language": "Thai"}'
read -r wx wy ww wh <<<"$(geometry_of "$window")"

# "WIDTH HEIGHT" of the sound window's frame, drawn in its own blue, across the middle of the player's window
# and down the screen (two pixels wide, since the screen is not taken one pixel wide).
frame_size() {
  local line
  line() {
    ffmpeg -loglevel error -f x11grab -video_size "$1" -i "$DISPLAY+$2" -frames:v 1 -f rawvideo -pix_fmt rgb24 - |
      python3 -c '
import sys
screen = sys.stdin.buffer.read()
across = int(sys.argv[1])
frame = [i // across for i in range(0, len(screen) // 3, across) if abs(screen[3 * i] - 47) <= 6 and abs(screen[3 * i + 1] - 69) <= 6
         and abs(screen[3 * i + 2] - 168) <= 6]
print(frame[-1] - frame[0] + 1 if len(frame) >= 2 else 0)' "$3"
  }
  local _ height
  read -r _ height < <(xdotool getdisplaygeometry)
  echo "$(line "${ww}x1" "$wx,$((wy + wh / 2))" 1) $(line "2x$height" "$((wx + ww * 2 / 3)),0" 2)"
}
shown() {
  local size
  size=$(frame_size)
  [ "$size" != "0 0" ] || { echo "no sound window is shown" && return 1; }
}
gone() {
  local size
  size=$(frame_size)
  [ "$size" = "0 0" ] || { echo "the sound window is still shown, $size" && return 1; }
}

on_window "$window" key ctrl+f
await shown
sleep 1
read -r wx wy ww wh <<<"$(geometry_of "$window")" # as the window manager has settled it
room=$((wh - 78)) # above the bar and the air over it
expect "the sound window's size on a player's window of $ww x $wh" "$(frame_size)" \
  "${2:-$((ww - 48))} ${3:-$((wh - 96 < room - 36 ? wh - 96 : room - 36))}"
on_window "$window" key Escape
await gone
on_window "$window" key ctrl+f
await shown
on_window "$window" mousemove --sync $((wx + 10)) $((wy + wh / 2)) click 1
await gone

close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

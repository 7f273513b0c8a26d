#!/usr/bin/env bash
# The video player's window as a host meets it: a Thai-named MP4 started by double-click pauses the music
# player and is heard on the sound device, its page over the window's video area; full screen takes the whole
# screen and is left by Escape, by a double click and by the page's close button, each time with the main
# window as it was, and the clock keeps its place while the page comes back; a damaged file shows its error line. Both windows are reached from the bottom bar's media
# group on a main window of 1280 x 780. Pictures are left in $ZOV_SHOTS.
#   video_player.sh PLAYER
set -euo pipefail
player=$1
shots=${ZOV_SHOTS:-$HOME}
tones=$(dirname "$0")/tones.py

source "$(dirname "$0")/show_tools.sh"

# Two minutes of a test picture with a 1 kHz tone; a file of noise that only calls itself a video; and two
# minutes of a 700 Hz tone for the music player.
mkdir -p "$data" "$HOME/Music" "$HOME/Videos"
ffmpeg -loglevel error -f lavfi -i "testsrc2=s=640x360:r=25:d=120" -f lavfi -i "sine=f=1000:r=48000:d=120" \
  -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -shortest "$HOME/Videos/1 วิดีโอทดสอบ.mp4"
head -c 200000 /dev/urandom >"$HOME/Videos/2 ไฟล์เสีย.mp4"
ffmpeg -loglevel error -f lavfi -i "aevalsrc=0.1*sin(2*PI*700*t):s=44100:d=120" "$HOME/Music/เพลงรอ.flac"
cat >"$data/config.json" <<SETTINGS
{"tour_done": true, "mp3_volume": 1, "mp3_folders": ["$HOME/Music"], "video_folders": ["$HOME/Videos"]}
SETTINGS

"$player" &
own $!
await_window
read -ra g <<<"$(placed_geometry "$window")"
((g[2] == 1280 && g[3] == 780)) || fail "the window is ${g[2]} x ${g[3]}, not 1280 x 780"
placed="${g[*]}"
at() { echo $((g[0] + $1)) $((g[1] + $2)); }
corner() { echo $((g[0] + g[2] - $1)) $((g[1] + g[3] - $2)); }
# The media group, then one of its three: 400 the music player, 356 the video player.
open_from_media_group() {
  click_at $(corner 356 56)
  sleep 1
  click_at $(corner "$1" 127)
  sleep 1.5
}

# The loudest level in dB that a port sends for a second, or -inf.
loudest_of() {
  timeout 20 jack_rec -f "$HOME/port.wav" -d 1 "$1" >/dev/null || { echo "-inf" && return; }
  ffmpeg -i "$HOME/port.wav" -af volumedetect -f null - 2>&1 | sed -n 's/.*max_volume: \(.*\) dB/\1/p'
}
sounds() {
  local level
  level=$(loudest_of "$1")
  awk -v l="$level" 'BEGIN { exit !(l != "-inf" && l > -40) }' || { echo "$1 at $level dB" && return 1; }
}
silent() {
  local level
  level=$(loudest_of "$1")
  awk -v l="$level" 'BEGIN { exit !(l == "-inf" || l < -80) }' || { echo "$1 at $level dB" && return 1; }
}
view_port() { grep -m1 '^zov_webview:' < <(jack_ports); }
page_heard() {
  local port
  port=$(view_port) || { echo "the page has no port on the sound server" && return 1; }
  sounds "$port" || return 1
  timeout 20 jack_rec -f "$HOME/page.wav" -d 2 "$port" >/dev/null
  local strongest
  strongest=$(python3 "$tones" strongest "$HOME/page.wav" 0.1 440 700 1000)
  [ "$strongest" = 1000 ] || { echo "the page sounds loudest at $strongest Hz" && return 1; }
}
# "X Y W H" of the page's window, the largest of the web view's windows.
view_geometry() {
  local id best="" size=0
  for id in $(xdotool search --name '^zov_webview$' 2>/dev/null); do
    read -ra v <<<"$(geometry_of "$id" 2>/dev/null)" || continue
    ((${#v[@]} == 4 && v[2] * v[3] > size)) || continue
    size=$((v[2] * v[3])) best="${v[*]}"
  done
  [ -n "$best" ] || { echo "no page shows" && return 1; }
  echo "$best"
}
# The page over the window's video area, 430 x 242 at 797, 51 in the main window, within 2 px.
over_video_area() {
  local v seen
  seen=$(view_geometry) || { echo "$seen" && return 1; }
  read -ra v <<<"$seen"
  local want=($((g[0] + 797)) $((g[1] + 51)) 430 242) i
  for i in 0 1 2 3; do
    ((v[i] - want[i] <= 2 && want[i] - v[i] <= 2)) || { echo "the page is at ${v[*]}, not ${want[*]}" && return 1; }
  done
  main_as_placed
}
covers_screen() {
  local v m seen
  seen=$(view_geometry) || { echo "$seen" && return 1; }
  read -ra v <<<"$seen"
  read -ra m <<<"$(geometry_of "$window")"
  [ "${v[*]}" = "0 0 1920 1080" ] && [ "${m[*]}" = "0 0 1920 1080" ] ||
    { echo "the page is at ${v[*]} and the main window at ${m[*]}" && return 1; }
}
main_as_placed() {
  local now
  now=$(geometry_of "$window")
  [ "$now" = "$placed" ] || { echo "the main window is at $now, not $placed" && return 1; }
}
no_page() { ! view_geometry >/dev/null || { echo "a page still shows at $(view_geometry)" && return 1; }; }
full_screen() {
  click_at $(at 1115 400)
  await covers_screen
  await page_heard # the page, loaded again, has found its video
}

# The music plays, from the music player's window moved to the left, out of the video window's way.
open_from_media_group 400
xdotool mousemove --sync $(at 1000 67) mousedown 1 sleep 0.2 mousemove $(at 800 67) sleep 0.2 \
  mousemove $(at 500 67) sleep 0.3 mouseup 1
sleep 0.5
xdotool mousemove --sync $(at 385 566) click --repeat 2 --delay 80 1
await sounds zovelta-karaoke:out2_1

# A video started pauses it.
open_from_media_group 356
# The clock of the video window, which reads 00:00 while nothing plays.
clock() {
  ffmpeg -loglevel error -f x11grab -video_size 100x38 -i "$DISPLAY+$((g[0] + 806)),$((g[1] + 304))" -frames:v 1 \
    -f md5 -
}
stopped_clock=$(clock)
xdotool mousemove --sync $(at 855 539) click --repeat 2 --delay 80 1
await over_video_area
await page_heard
await silent zovelta-karaoke:out2_1
shot video_window.png

# Full screen, left four ways.
full_screen
shot video_full_screen.png
echo "full screen, left by Escape"
main_has_keys() {
  xdotool windowactivate "$window" 2>/dev/null
  local active
  active=$(xdotool getactivewindow 2>&1)
  [ "$active" = "$window" ] || { echo "window $active has the keyboard" && return 1; }
}
await main_has_keys # Escape is the main window's own key
xdotool key Escape
# The page loaded again into the window resumes where it was: the clock never falls back to 00:00 meanwhile.
for _ in $(seq 12); do
  [ "$(clock)" != "$stopped_clock" ] || fail "the clock read 00:00 while the page came back into the window"
  sleep 0.1
done
await over_video_area
full_screen
echo "full screen, left by a double click"
xdotool mousemove --sync 960 540 click --repeat 2 --delay 80 1
await over_video_area
full_screen
echo "full screen, left by the close button"
xdotool mousemove --sync 1894 26 sleep 0.3 click 1
await main_as_placed
await no_page
shot video_closed.png

# The damaged file.
danger_shown() { centre_of_colour $((g[0] + 780)) $((g[1] + 20)) 500 660 '255 93 115' 40 >/dev/null; }
xdotool mousemove --sync $(at 855 561) click --repeat 2 --delay 80 1
await danger_shown
shot video_damaged.png

close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

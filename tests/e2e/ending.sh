#!/usr/bin/env bash
# The system's request to end is obeyed in show mode too, and when the screen no longer answers; either way
# the player saves on its way out. A dialog of the player's that shows when it is asked to end goes with it.
set -euo pipefail
player=$1

source "$(dirname "$0")/show_tools.sh"
has_ended() { ! kill -0 "$1"; }

# Show mode turns the close button down, but not the system.
mkdir -p "$data"
echo '{"tour_done": true}' >"$data/config.json"
"$player" ZOVTEST3 &
pid=$!
own $pid
await is_heard
# Show mode is on once the lock button says so; a key given before the window had the keyboard is given again.
show_mode_on() {
  listed "โหมดแสดง: เปิดอยู่" >/dev/null && return
  on_window "$(shown_window 'ZOVELTA KARAOKE')"
  xdotool key ctrl+shift+p
  sleep 1
  listed "โหมดแสดง: เปิดอยู่" >/dev/null || { echo "show mode is not on" && return 1; }
}
await show_mode_on
close_window 'ZOVELTA KARAOKE'
sleep 3
kill -0 $pid || fail "show mode let the window close"
kill -TERM $pid
await has_ended $pid
ended $pid "the player, on SIGTERM,"
grep -q '"saved_at":0,' "$data/session.json" || fail "the show was not saved at closing: $(cat "$data/session.json")"

# A screen of its own, which then stops answering.
mkfifo "$HOME/display"
"$(dirname "$0")/../../scripts/screen" 3 -screen 0 1280x800x24 -nolisten tcp 3>"$HOME/display" &>"$HOME/screen.log" &
screen=$!
own $screen
read -r number <"$HOME/display" || fail "the second screen ended at its start: $(cat "$HOME/screen.log")"
rm "$data/window.txt"
DISPLAY=:$number "$player" &
pid=$!
own $pid
await env DISPLAY=:$number xdotool search --onlyvisible --name 'ZOVELTA KARAOKE'
# Its window shows before it can draw; a screen stopped in between takes away its drawing before it has begun.
has_drawn() {
  local lit
  lit=$(ffmpeg -loglevel error -f x11grab -i ":$number" -frames:v 1 -f rawvideo -pix_fmt gray - | od -An -tu1 -v |
    tr -s ' ' '\n' | awk '$1 > 40 { n++ } END { print n + 0 }')
  ((lit > 1000)) || { echo "$lit lit pixels" && return 1; }
}
await has_drawn
kill -STOP $screen
kill -TERM $pid
await has_ended $pid
[ -e "$data/window.txt" ] || fail "nothing was saved when the screen had gone"

# The folder dialog of "เพิ่มคลังเพลง…" is a program of its own, and ends with the player.
rm -f "$data/session.json"
start_player '{"tour_done": true, "test_songs_added": true}'
pid=${owned[-1]}
read -ra geometry <<<"$(placed_geometry "$window")"
on_window "$window" mousemove --sync $((geometry[0] + 300)) $((geometry[1] + 200)) click 3
widget_at "เพิ่มคลังเพลง…"
xdotool mousemove --sync $widget click 1
dialog_shown() {
  local dialog
  dialog=$(pgrep -P $pid -x zenity) || { echo "no dialog was started" && return 1; }
  xdotool search --onlyvisible --pid "$dialog" >/dev/null || { echo "the dialog is not shown" && return 1; }
}
await dialog_shown
dialog=$(pgrep -P $pid -x zenity)
kill -TERM $pid
ended $pid "the player, on SIGTERM in the middle of a dialog,"
dialog_gone() { [ ! -d "/proc/$dialog" ] || [[ $(ps -o stat= -p "$dialog") == Z* ]] || { echo "it is still there" && return 1; }; }
await dialog_gone

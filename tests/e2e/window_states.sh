#!/usr/bin/env bash
# The player's window as a host moves it between its states: restored by a second Ctrl+M that comes before the
# window manager has maximised it; maximised, full screen and back, into mini mode and back, maximised each time
# it comes back; and maximised again after a restart.
#   window_states.sh PLAYER
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

# A restore asked while the window manager has yet to carry out a maximize is not lost. With the window manager
# held still, Ctrl+M asks for the maximize; a late notice of the window's state from before it comes (the state
# is written again: removed, as it was); and Ctrl+M at once asks for the restore, which SDL alone would drop as
# its own state then says "not maximised". Once the window manager goes on, the window must end up restored.
not_maximised_for_a_while() {
  local i
  for i in $(seq 10); do
    ! is_maximised "$1" >/dev/null || { echo "the window is maximised" && return 1; }
    sleep 0.3
  done
}
restore_while_held() {
  local wm="" pid
  for pid in $(pgrep -x openbox); do
    grep -qx "DISPLAY=$DISPLAY" < <(tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null) && wm=$pid
  done
  [ -n "$wm" ] || fail "no window manager of this screen's to hold"
  local failed=0
  on_window "$1"
  kill -STOP "$wm"
  # The window manager goes on whatever happens here.
  xdotool key ctrl+m && sleep 0.3 && xprop -id "$1" -remove _NET_WM_STATE && sleep 0.08 && xdotool key ctrl+m &&
    sleep 0.3 || failed=$?
  kill -CONT "$wm"
  ((failed == 0)) || fail "the keys could not be given while the window manager was held (code $failed)"
  await not_maximised_for_a_while "$1"
}

start_player '{"tour_done": true, "language": "Thai"}'
placed_geometry "$window" >/dev/null
restore_while_held "$window"
echo "restored as asked while the window manager was still to maximise it"
comes_back_maximised "$window"
close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the player"
"$player" &
own $!
await window_of 'ZOVELTA KARAOKE'
await stays_maximised "$(shown_window 'ZOVELTA KARAOKE')"
close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the player"
echo "The player's window came back maximised from full screen, mini mode and a restart"

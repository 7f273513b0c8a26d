#!/usr/bin/env bash
# The player's window as a host moves it between its states: maximised, full screen and back, into mini mode
# and back, maximised each time it comes back; and maximised again after a restart.
#   window_states.sh PLAYER
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

start_player '{"tour_done": true, "language": "Thai"}'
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

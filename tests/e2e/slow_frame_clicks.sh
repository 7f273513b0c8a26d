#!/usr/bin/env bash
# A host on a slow machine clicks two buttons before the player has drawn again: the bar's mute and its mixer
# button are clicked while the player is held still, so that it takes both in one go when it goes on, and then
# both have acted: the sound is muted and the mixer is open.
#   slow_frame_clicks.sh PLAYER
set -euo pipefail
player=$1
shots=${ZOV_SHOTS:-$HOME}
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

start_player '{"tour_done": true, "test_songs_added": true}'
placed_geometry "$window" >/dev/null
widget_at "ปิดเสียง"
mute=$widget
widget_at "มิกเซอร์และเอฟเฟกต์ (Ctrl ↑)"
mixer=$widget
# shellcheck disable=SC2086 # "X Y"
on_window "$window" mousemove --sync $mute
kill -STOP "${owned[0]}"
# shellcheck disable=SC2086
xdotool click 1 mousemove --sync $mixer click 1
kill -CONT "${owned[0]}"

both_acted() {
  local said=""
  listed "เปิดเสียง" >/dev/null || said="the sound is not muted"
  listed "ปิดมิกเซอร์ (Ctrl+↓)" >/dev/null || said="${said:+$said, }the mixer is not open"
  [ -z "$said" ] || { echo "$said" && return 1; }
}
await both_acted
shot slow_frame_clicks.png
close_window 'ZOVELTA KARAOKE'
ended "${owned[0]}" "the player"

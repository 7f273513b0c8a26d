#!/usr/bin/env bash
# Show mode as a host leans on it in front of a room: with it on, the main menu's "เพิ่มคลังเพลง…" opens no
# folder dialog and a right click on the reset in the mixer's More menu reloads no instrument, and both say that
# they are locked. With it off, the same two do what they say, so the check is seen to see them act. The dialog
# is a stand-in for the system's that notes that it was asked. Pictures are left in $ZOV_SHOTS.
#   show_lock.sh PLAYER
set -euo pipefail
player=$1
shots=${ZOV_SHOTS:-$HOME}
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

mkdir -p stand-ins
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s/asked"\nexit 1\n' "$HOME" >stand-ins/zenity
chmod +x stand-ins/zenity
export PATH=$HOME/stand-ins:$PATH

start_player '{"tour_done": true, "test_songs_added": true}'
read -ra geometry <<<"$(placed_geometry "$window")"

locked="โหมดแสดงเปิดอยู่ — ปุ่มนี้ถูกล็อกไว้"
reloaded="รีเซ็ตเสียงทั้งหมดแล้ว (โหลดเครื่องดนตรีใหม่)"
asked() { [ -s "$HOME/asked" ]; }
# The player's list of what its window shows holds TEXT now; that list is kept as NAME.txt: `shows NAME TEXT`
shows() {
  cp "$ZOV_SCREEN_LIST" "$HOME/$1.txt" 2>/dev/null && grep -qF "$2" "$HOME/$1.txt" && return
  echo "the window does not show \"$2\""
  return 1
}

add_library() {
  on_window "$window" mousemove --sync $((geometry[0] + 300)) $((geometry[1] + 200)) click 3
  widget_at "เพิ่มคลังเพลง…"
  xdotool mousemove --sync $widget click 1
}
reload_from_mixer() {
  widget_at "เพิ่มเติม"
  xdotool mousemove --sync $widget click 1
  widget_at "รีเซ็ตเสียงค้าง"
  xdotool mousemove --sync $widget click 3
}

# The menu opens on the stage, which the mixer covers: it is opened after it, and closed again.
on_window "$window" key ctrl+shift+p
await shows banner "โหมดแสดง — ปุ่มอันตรายถูกล็อก"
add_library
await shows locked_menu "$locked"
shot show_lock_menu.png
on_window "$window" key ctrl+Up
reload_from_mixer
await shows locked_mixer "$locked"
shot show_lock_mixer.png
# A reload would have shown its own toast in the same frame as the refusal.
! grep -qF "$reloaded" "$HOME/locked_mixer.txt" || fail "the mixer reloaded the instruments in show mode"
# The dialog would have been asked the moment the menu was clicked, well before the mixer was done.
! asked || fail "the main menu opened the folder dialog in show mode: $(cat "$HOME/asked")"

on_window "$window" key ctrl+shift+p
reload_from_mixer
await shows unlocked_mixer "$reloaded"
on_window "$window" key ctrl+Down
add_library
await asked

close_window 'ZOVELTA KARAOKE'
ended "${owned[0]}" "the player"

#!/usr/bin/env bash
# Show mode as a host leans on it in front of a room: with it on, the main menu's "เพิ่มคลังเพลง…" opens no
# folder dialog and a right click on the reset in the mixer's More menu reloads no instrument, and both say that
# they are locked. With it off, the same two do what they say, so the check is seen to see them act. The dialog
# is a stand-in for the system's that notes that it was asked. Then, with a song playing, the settings window,
# from which a guest could change the sound device and stop the song, opens on none of its three ways in (Ctrl ,
# the bar's gear and the main menu's entry): each only says that it is locked, the song plays on, and config.json
# is as it was. So do the other controls that would stop the song, move its sound or throw away the mix: the
# output split's chips (a card, a preset, its switch), the cut window's end "ตั้งตรงนี้" and an end dragged a few
# seconds ahead, the queue panel's "ร้องเพลงนี้เลย", the mixer's "รีเซ็ตค่าเริ่มต้น", the master equaliser's
# "รีเซ็ตทั้งหมด" and the rhythm window's "เพลงซ้าย · เมโทรนอมขวา", after which the song is still heard on the
# right as well. Pictures are left in $ZOV_SHOTS.
#   show_lock.sh PLAYER
set -euo pipefail
player=$1
shots=${ZOV_SHOTS:-$HOME}
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

stand_in_dialogs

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
hides() {
  cp "$ZOV_SCREEN_LIST" "$HOME/now.txt" 2>/dev/null && ! grep -qF "$1" "$HOME/now.txt" && return
  echo "the window still shows \"$1\""
  return 1
}

add_library() {
  on_window "$window" mousemove --sync $((geometry[0] + 300)) $((geometry[1] + 200)) click 3
  widget_at "เพิ่มคลังเพลง…"
  xdotool mousemove --sync $widget click 1
}
# The More menu's entry, whole: the hover text of the button that opens the menu names it too, and shows first.
more_menu_open() {
  grep -qxF "รีเซ็ตเสียงค้าง" < <(listed "รีเซ็ตเสียงค้าง" text | cut -f7) || { echo "the More menu is not open" && return 1; }
}
reload_from_mixer() {
  widget_at "เพิ่มเติม"
  xdotool mousemove --sync $widget click 1
  await more_menu_open
  widget_at "รีเซ็ตเสียงค้าง"
  xdotool mousemove --sync $widget click 3
}

# The menu opens on the stage, which the mixer covers: it is opened after it, and closed again.
on_window "$window" key ctrl+shift+p
await shows banner "โหมดแสดง — ปุ่มอันตรายถูกล็อก"
add_library
await shows locked_menu "$locked"
shot show_lock_menu.png
# The mixer's refusal is told by a toast of its own, not by this one.
await hides "$locked"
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

settings_with_test_songs '{"tour_done": true, "advanced": true}'
cp "$data/config.json" "$HOME/config-before.json"

# The lock's toast, and no settings window; the song is still heard. The toast is waited out, so that the next
# way in shows its own: `refused NAME WAY`
settings_shown="ค้นหาการตั้งค่า"
answered() {
  cp "$ZOV_SCREEN_LIST" "$HOME/$1.txt" 2>/dev/null && grep -qF -e "$locked" -e "$settings_shown" "$HOME/$1.txt" &&
    return
  echo "the window shows neither the lock's toast nor the settings"
  return 1
}
refused() {
  await answered "$1"
  ! grep -qF "$settings_shown" "$HOME/$1.txt" || fail "$2 opened the settings window in show mode"
  await is_heard
  [ "$1" != by_menu ] || shot show_lock_settings.png
  await hides "$locked"
}
start_test_song ""
on_window "$window" key ctrl+shift+p
await shows banner "โหมดแสดง — ปุ่มอันตรายถูกล็อก"
on_window "$window" key ctrl+comma
refused by_key "Ctrl ,"
click_widget "ตั้งค่า (Ctrl+,)"
refused by_gear "the bar's gear"
on_window "$window" mousemove --sync $((geometry[0] + 300)) $((geometry[1] + 200)) click 3
click_widget "ตั้งค่าโปรแกรม เสียง จอ ภาษา และอื่นๆ"
refused by_menu "the main menu's entry"

# Each of these test songs ends within a minute, so each control is tried on the song started again from its
# beginning (Home, which show mode leaves to the host), a few seconds in, so that its place is past where a cut
# may end. Then the lock's toast, and the song still heard: `locks NAME`, after the control's click.
from_the_top() {
  on_window "$window" key Home
  sleep 2
}
locks() {
  await shows "$1" "$locked"
  await is_heard
  await hides "$locked"
}
# Opens a submenu of the main menu, on a part of the stage that none of these windows covers, and clicks its
# entry: `from_menu SUBMENU ENTRY`. A loaded machine may draw no frame between the click before and its right
# click, which that frame would then take where the menu of the choice before, or the window just closed, still
# lies: it waits for the menu to be gone, as it goes when its choice has been taken.
from_menu() {
  await hides "เพลงและคิว"
  on_window "$window" mousemove --sync $((geometry[0] + geometry[2] * 3 / 4)) $((geometry[1] + geometry[3] * 3 / 5)) \
    click 3
  widget_at "$1"
  xdotool mousemove --sync $widget
  sleep 0.5 # a submenu opens on a rested pointer
  click_widget "$2"
}
# A song waits in the queue, and the queue panel shows it.
on_window "$window" type ZOVTEST3
on_window "$window" key Return
on_window "$window" key Up
from_the_top
click_widget "ร้องเพลงนี้เลย"
locks by_queue
shot show_lock_queue.png
on_window "$window" key Escape
from_menu "เพลงและคิว" "จุดตัดเพลง (จุดเริ่ม / จุดจบ)…"
from_the_top
click_widget "ตั้งตรงนี้" 1
locks by_cut_end
from_the_top
widget_at "จุดจบเป็นวินาที ลากหรือคลิกสองครั้งเพื่อพิมพ์ 0 คือเล่นจนจบเพลงตามปกติ"
# shellcheck disable=SC2086 # "X Y"
on_window "$window" mousemove --sync $widget mousedown 1
sleep 0.3 # a frame sees the press before the pointer moves
xdotool mousemove_relative --sync 100 0
sleep 0.3
xdotool mouseup 1
locks by_cut_ahead
from_menu "เพลงและคิว" "จุดตัดเพลง (จุดเริ่ม / จุดจบ)…"
from_menu "เสียงและมิกเซอร์" "แยกเสียงมิดี้ (ส่งออกหลายช่อง)"
for chip in "คลิกเพื่อให้เสียงทั้งหมดของโปรแกรมออกการ์ดใบนี้ (เสียงจะสะดุดชั่วครู่)" "แยกกลอง" "การแยกเสียง: ปิด"; do
  from_the_top
  click_widget "$chip"
  locks by_split
done
shot show_lock_split.png
click_widget "ปิด" # the window's close button, by its hover text: the window covers most of the stage
await hides "แยกเสียงมิดี้"
from_menu "เสียงและมิกเซอร์" "อีควอไลเซอร์รวม"
from_the_top
click_widget "รีเซ็ตทั้งหมด"
locks by_master_eq
click_widget "ปิด"
on_window "$window" key ctrl+Up
from_the_top
click_widget "รีเซ็ตค่าเริ่มต้น"
locks by_mixer
shot show_lock_reset.png
on_window "$window" key ctrl+Down
# The split route would take the music off the right side and leave it to the metronome.
on_window "$window" key F4
from_the_top
click_widget "เพลงซ้าย · เมโทรนอมขวา"
locks by_click_route
await is_heard 2
shot show_lock_click_route.png
on_window "$window" key F4
# Show mode would keep the window from closing.
on_window "$window" key ctrl+shift+p
close_window 'ZOVELTA KARAOKE'
ended "$pid" "the player"
# What the player sets by itself as it plays is left out: a steadier sound after a loaded machine's stutters, and
# the loudness that it measured of the song.
settings_of() {
  python3 -c 'import json, sys
settings = json.load(open(sys.argv[1], encoding="utf-8"))
for own in ("audio_steady", "lowspec", "midi_loud"):
    settings.pop(own, None)
print(json.dumps(settings, indent=1, sort_keys=True))' "$1"
}
settings_of "$HOME/config-before.json" >"$HOME/settings-before.json"
settings_of "$data/config.json" >"$HOME/settings-after.json"
cmp -s "$HOME/settings-before.json" "$HOME/settings-after.json" ||
  fail "config.json changed: $(diff "$HOME/settings-before.json" "$HOME/settings-after.json" | sed -n 1,20p)"

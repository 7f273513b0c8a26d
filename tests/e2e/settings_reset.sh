#!/usr/bin/env bash
# The reset of the settings window as a host meets it. In show mode the settings window does not open, so that
# neither the reset nor the removal of a song folder can be reached: Ctrl , only says that it is locked, nothing
# is reset, and the player runs on and saves. Out of show mode a song folder is taken out of the library, and a
# few seconds later the reset, which asks twice, closes the player. The old settings are kept beside the new ones
# byte for byte, the next start has the defaults, and the folder taken out stays out, since the song list is
# not part of the reset. Pictures are left in $ZOV_SHOTS.
#   settings_reset.sh PLAYER BENCH
set -euo pipefail
player=$1 bench=$2
shots=${ZOV_SHOTS:-$HOME}
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

ncn_songs_titled "Morning Rain" "River Lights"
mv NCN Singalong
query() { sqlite3 -readonly -cmd '.timeout 5000' "$data/songs.dat" "$1"; }
# The test songs come as a folder of their own on a first run, beside the one asked for.
folders_are() { answers "$1" "select count(*) from sources"; }
has_singalong() { answers "$1" "select count(*) from sources where path like '%/Singalong%'"; }

# The player as it closes on its own, without an error.
pid=
start() {
  mkdir -p "$data"
  "$player" "$@" &
  pid=$!
  own $pid
  await_window
  read -ra geometry <<<"$(geometry_of "$window")"
}
mkdir -p "$data"
echo '{"tour_done": true, "language": "English", "ui_large": true, "advanced": false}' >"$data/config.json"
start -L "$HOME/Singalong"
await folders_are 2
locked="Perform mode is on — this button is locked"
# The player's list of what its window shows holds TEXT now; that list is kept as NAME.txt: `shows NAME TEXT`
shows() {
  cp "$ZOV_SCREEN_LIST" "$HOME/$1.txt" 2>/dev/null && grep -qF "$2" "$HOME/$1.txt" && return
  echo "the window does not show \"$2\""
  return 1
}
on_window "$window" key ctrl+shift+p
await shows show_on "Perform mode is on: risky buttons are locked"
on_window "$window" key ctrl+comma
await shows settings_refused "$locked"
! grep -qF "Search settings" "$HOME/settings_refused.txt" || fail "show mode let the settings window open"
shot settings_reset_show_refused.png
folders_are 2 || fail "show mode let a folder be taken out: $(folders_are 2)"
[ ! -e "$data/config.json.before-reset" ] || fail "show mode let the reset keep the settings aside"
[ -d "/proc/$pid" ] || fail "the player closed in show mode"
# The player still saves: a change of the volume reaches the file, which keeps what the host had set.
on_window "$window" key shift+Down
saved_on() {
  grep -qE '"volume": *0\.7' "$data/config.json" && grep -qE '"language": *"English"' "$data/config.json" &&
    grep -qE '"tour_done": *true' "$data/config.json" && grep -qE '"ui_large": *true' "$data/config.json" &&
    return
  echo "config.json holds $(grep -oE '"(volume|ui_large|tour_done|language)": *[^,]*' "$data/config.json" | tr '\n' ' ')"
  return 1
}
await saved_on
[ ! -e "$data/config.json.before-reset" ] || fail "show mode let the reset keep the settings aside"
on_window "$window" key ctrl+shift+p
sleep 0.5

# The search takes the empty page to the reset section.
to_reset() {
  click_at $search_field
  xdotool type --delay 60 "reset"
}
# Each step of the reset is a red button below the card's text: outlined, then outlined, then filled.
danger="255 93 115"
remove_singalong() {
  find_text "$window" "Song library"
  click_at $text_at
  find_text "$window" "Singalong"
  read -r name_x name_y <<<"$text_at"
  # The remove button, dark on the card, ends the line of the folder's name.
  xdotool mousemove 0 0
  remove=$(centre_of_colour $((name_x + 200)) $((name_y - 10)) $((geometry[0] + geometry[2] - name_x - 240)) 50 \
    "3 4 9" 300) || fail "no remove button on the line of the folder's name"
  click_at $remove
}

# Out of show mode, where everything is comes first, so that the reset follows the removal within a few seconds.
on_window "$window" key ctrl+comma
find_text "$window" "Search settings"
search_field=$text_at
shot settings_reset_library.png
to_reset
find_text "$window" "Reset the program"
reset_found=$text_at
click_at $reset_found
find_text "$window" "Restore defaults"
remove_singalong
removed_at=$SECONDS
to_reset
sleep 0.5
click_at $reset_found
find_text "$window" "Restore defaults"
read -r card_x card_y <<<"$text_at"
steps=($((card_x - geometry[0] - 150)) $((card_y - geometry[1] + 80)) 900 200)
click_colour "$window" "${steps[@]}" "$danger" 100
find_text "$window" "Confirmation 1 of 2" "${steps[@]}"
click_colour "$window" "${steps[@]}" "$danger" 100
sleep 0.5
[ ! -e "$data/config.json.before-reset" ] || fail "the first confirmation alone reset the settings"
[ -d "/proc/$pid" ] || fail "the first confirmation alone closed the player"
# The settings as the player last wrote them, which the reset must keep: on a loaded machine its first save may
# come late, so the file is taken once the player has written it (pretty-printed, where the check's own is one
# line) and it has stood still for two seconds.
config_settled() {
  local before
  [ "$(head -c 2 "$data/config.json" | od -An -tx1 | tr -d ' ')" = 7b0a ] ||
    { echo "config.json is not yet the player's own" && return 1; }
  before=$(md5sum <"$data/config.json")
  sleep 2
  [ "$(md5sum <"$data/config.json")" = "$before" ] || { echo "config.json is still being written" && return 1; }
}
await config_settled
cp "$data/config.json" "$HOME/config.before"
click_colour "$window" "${steps[@]}" "$danger" 100
echo "the folder was taken out $((SECONDS - removed_at)) s before the reset"
ended "$pid" "the player"
cmp "$HOME/config.before" "$data/config.json.before-reset" || fail "the settings kept are not the old ones"
cmp -s "$HOME/config.before" "$data/config.json" && fail "the settings were not reset"
defaults() {
  grep -qE '"ui_large": *false' "$data/config.json" && grep -qE '"advanced": *true' "$data/config.json" &&
    grep -qE '"tour_done": *false' "$data/config.json" && grep -qE '"language": *"Thai"' "$data/config.json" && return
  echo "config.json holds $(grep -oE '"(ui_large|advanced|tour_done|language)": *[^,]*' "$data/config.json" | tr '\n' ' ')"
  return 1
}
defaults || fail "the reset left settings of before: $(defaults)"
folders_are 1 || fail "$(folders_are 1)"
has_singalong 0 || fail "the folder taken out is back: $(has_singalong 0)"

# The next start has the defaults: the menu in Thai, the larger text off, the advanced mode on and the tour to
# come, and the folder
# taken out stays out.
start
await folders_are 1
sleep 2
shot settings_reset_next_start.png
close_window 'ZOVELTA KARAOKE'
ended "$pid" "the player"
defaults || fail "the next start changed the defaults: $(defaults)"
has_singalong 0 || fail "the folder taken out came back at the next start: $(has_singalong 0)"

#!/usr/bin/env bash
# The settings window as a host meets it: Ctrl , opens it, the search finds the menu's text size from a word
# that is not in its name, a click on what was found opens the general section, and the larger text chosen
# there is in config.json once the player closes and is still chosen when it starts again. Pictures are left in
# $ZOV_SHOTS.
#   settings.sh PLAYER
set -euo pipefail
player=$1
shots=${ZOV_SHOTS:-$HOME}

source "$(dirname "$0")/show_tools.sh"

# The fill of a chosen choice button and the outline of the others, on the default look.
chosen="31 94 74"
outline="47 69 168"

# Starts the player on the settings that $data holds, leaving it in `pid` and its window in `window`.
start() {
  "$player" &
  pid=$!
  own $pid
  await_window
}
# The menu's text size is the first row of the general section; its label's middle goes into `label`.
size_row() {
  find_text "$window" "Menu text size"
  label=$text_at
}
# "X Y X Y" on the screen: the middle of the chosen one of the size row's two buttons, then of the other. They
# stand right of the label and its description, on the label's line and the next; the other is next to the
# chosen one, short of the page's scroll bar.
size_buttons() {
  local lx ly green other
  read -r lx ly <<<"$label"
  green=$(centre_of_colour $((lx + 150)) $((ly + 5)) 600 60 "$chosen" 400) || return 1
  other=$(centre_of_colour $((${green% *} - 170)) $((ly + 5)) 340 60 "$outline" 100) || return 1
  echo "$green $other"
}
# "Larger" is the left of the two.
larger_chosen() {
  local buttons green_x other_x
  buttons=$(size_buttons) || return 1
  read -r green_x _ other_x _ <<<"$buttons"
  ((green_x < other_x)) || { echo "the chosen size, at $green_x, is right of the other, at $other_x" && return 1; }
}

mkdir -p "$data"
echo '{"tour_done": true, "language": "English", "test_songs_added": true}' >"$data/config.json"
start
on_window "$window" key ctrl+comma
find_text "$window" "Search settings"
click_at $text_at
xdotool type --delay 60 "zoom"
find_text "$window" "Settings found"
find_text "$window" "Menu text size"
shot settings_found.png
click_at $text_at
# The general section, the search emptied, opens on the text size.
find_text "$window" "What you use most when singing"
size_row
await size_buttons
larger_chosen && fail "the larger text is chosen before it was clicked"
read -r _ _ x y <<<"$(size_buttons)"
click_at "$x" "$y"
xdotool mousemove 0 0
# Everything grows, so the row is found again.
chosen_now() {
  size_row
  larger_chosen
}
await chosen_now
shot settings_larger.png
close_window 'ZOVELTA KARAOKE'
ended "$pid" "the player"
grep -qE '"ui_large": *true' "$data/config.json" ||
  fail "config.json does not hold the larger text: $(grep -o '"ui_large"[^,]*' "$data/config.json")"

# Started again, the page shows the larger text chosen.
start
on_window "$window" key ctrl+comma
find_text "$window" "What you use most when singing"
await chosen_now
shot settings_kept.png

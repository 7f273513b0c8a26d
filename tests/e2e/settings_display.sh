#!/usr/bin/env bash
# What the settings window changes on the lyric stage, seen there as soon as the window is closed again and
# found in config.json at the next save: a smaller text size, new colours for the lyrics not yet sung and those
# sung, a plain colour background, an animated theme, the white skin, and the second screen, which shows the
# lyrics in their new colour. A song is paused in the middle of a line throughout, so that the stage holds still
# between one look and the next. Pictures are left in $ZOV_SHOTS.
#   settings_display.sh PLAYER BENCH
set -euo pipefail
player=$1 bench=$2
shots=${ZOV_SHOTS:-$HOME}
data=$XDG_DATA_HOME/zov-karaoke/data
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

# How many pixels of colour "R G B" (give or take 12 in each) a part of the screen, "X Y W H", holds.
colour_in() {
  ffmpeg -loglevel error -f x11grab -video_size "$3x$4" -i "$DISPLAY+$1,$2" -frames:v 1 -f rawvideo -pix_fmt rgb24 - |
    python3 -c '
import sys
width, want = int(sys.argv[1]), [int(part) for part in sys.argv[2].split()]
# For each channel a byte of 1 where it is near the colour wanted, read as one number with a bit for each pixel.
near = [bytes(int(abs(value - part) <= 12) for value in range(256)) for part in want]
pixels = sys.stdin.buffer.read()
count = 0
for row in range(len(pixels) // (3 * width)):
    line = pixels[3 * width * row:3 * width * (row + 1)]
    here = int.from_bytes(line[0::3].translate(near[0]), "big")
    here &= int.from_bytes(line[1::3].translate(near[1]), "big")
    here &= int.from_bytes(line[2::3].translate(near[2]), "big")
    count += bin(here).count("1")
print(count)' "$3" "$5"
}
# The stage of the main window: below its title line, above the bar.
stage() { echo "${geometry[0]}" $((geometry[1] + 60)) "${geometry[2]}" $((geometry[3] - 200)); }
stage_colour() { colour_in $(stage) "$1"; }
# A checksum of the stage as it is now.
stage_sum() {
  ffmpeg -loglevel error -f x11grab -video_size "${geometry[2]}x$((geometry[3] - 200))" \
    -i "$DISPLAY+${geometry[0]},$((geometry[1] + 60))" -frames:v 1 -f rawvideo - | md5sum
}

# The value of a Python expression over the settings the player last wrote, as `settings`: `stored EXPRESSION`
stored() {
  python3 -c 'import json, sys; settings = json.load(open(sys.argv[1])); print(eval(sys.argv[2]))' \
    "$data/config.json" "$1" 2>&1
}
# Waits for the next save to hold what is wanted: `saved EXPRESSION VALUE`. The player saves every half minute.
holds() {
  local now
  now=$(stored "$1")
  [ "$now" = "$2" ] || { echo "config.json has $1 = $now" && return 1; }
}

unsung="242 244 247"
red="255 0 0"
orange="255 128 0"
plain="30 31 34"

# The settings page, open on a section: `to_section NAME`. The list of sections lies below the search field.
to_section() {
  on_window "$window" key ctrl+comma
  find_text "$window" "Search settings"
  read -r search_x search_y <<<"$text_at"
  find_text "$window" "$1" $((search_x - geometry[0] - 110)) $((search_y - geometry[1] + 20)) 230 440
  click_at $text_at
  xdotool mousemove $((search_x + 112)) $((search_y + 200))
}
# Scrolls the page down by its margin until a text shows; it is left in `text_at`: `scroll_to TEXT`.
scroll_to() {
  local tries
  for tries in 1 2 3 4 5 6 7 8 9 10; do
    if find_at_once "$1"; then
      text_at=$(cat "$HOME/found.txt")
      return
    fi
    xdotool mousemove $((search_x + 112)) $((search_y + 200))
    for _ in 1 2 3 4 5 6; do xdotool click 5; done
    sleep 0.8
  done
  find_text "$window" "$1"
}
# Whether a text shows now, read once.
find_at_once() (
  patience=0
  fail() { exit 1; }
  find_text "$window" "$1"
  echo "$text_at" >"$HOME/found.txt"
) 2>/dev/null
# Picks a named colour from the list of the text's colour row, the first below a description:
# `pick_colour DESCRIPTION SHOWN NAME`.
pick_colour() {
  local x y
  scroll_to "$1"
  read -r x y <<<"$text_at"
  # Found in the lower half of the window, a little further, so that the row below the description shows too.
  if ((y - geometry[1] > geometry[3] / 2)); then
    for _ in 1 2 3; do xdotool click 5; done
    sleep 0.8
    find_text "$window" "$1"
    read -r x y <<<"$text_at"
  fi
  find_text "$window" "$2" $((x - geometry[0] - 150)) $((y - geometry[1] + 15)) 450 45
  click_at $text_at
  # The list opens below its button, or above it near the window's foot, and may be scrolled to its middle: it
  # is turned back to its top where the name does not show.
  read -r x y <<<"$text_at"
  local side
  for side in -120 120; do
    ! find_at_once "$3" || break
    xdotool mousemove "$x" $((y + side))
    for _ in $(seq 15); do xdotool click 4; done
    sleep 0.5
  done
  find_text "$window" "$3" $((x - geometry[0] - 100)) 0 300 "${geometry[3]}"
  click_at $text_at
}
# Esc closes the page; what it changed is looked for on the stage after that.
close_page() {
  xdotool mousemove 0 0
  on_window "$window" key Escape
  sleep 1
}

ncn_songs_titled "Morning Rain"
start_player '{"tour_done": true, "language": "English", "test_songs_added": true, "skin_auto": false,
  "skin_fx": false}' -L "$HOME/NCN" 100000
read -ra geometry <<<"$(geometry_of "$window")"
# The song is paused once the first syllables of its line are sung.
sung_some() {
  local sung
  read -r sung <<<"$(stage_colour "255 210 63")"
  ((sung > 300)) || { echo "$sung pixels of the lyrics are sung" && return 1; }
}
await sung_some
on_window "$window" key F6
sleep 1
read -r unsung_before <<<"$(stage_colour "$unsung")"
read -r reds_before <<<"$(stage_colour "$red")"
read -r oranges_before <<<"$(stage_colour "$orange")"
shot settings_display_before.png

# The smallest text size, typed into the field beside its slider. (A larger one would not show on these lines:
# they are as wide as the stage already, and are fitted to it.)
to_section "Lyrics"
scroll_to "Text size"
read -r x y <<<"$text_at"
find_text "$window" "100%" $((x - geometry[0] + 150)) $((y - geometry[1] - 20)) 500 50
click_at $text_at
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 60 "60"
xdotool key Return
sleep 0.5
# A click on the page's margin leaves the field, so that Esc closes the page.
click_at $((search_x + 112)) $((search_y + 200))
close_page
shrunk() {
  local count
  read -r count <<<"$(stage_colour "$unsung")"
  ((count * 10 <= unsung_before * 8)) || { echo "the lyrics have $count pixels, had $unsung_before" && return 1; }
}
await shrunk
shot settings_display_smaller.png

# The colours of the lyrics not yet sung, then of those sung.
to_section "Lyrics"
pick_colour "before the wipe reaches them" "Custom colour" "Red"
pick_colour "after the wipe has passed" "Golden yellow" "Orange"
coloured() {
  local reds oranges
  read -r reds <<<"$(stage_colour "$red")"
  read -r oranges <<<"$(stage_colour "$orange")"
  ((reds > reds_before + 300 && oranges > oranges_before + 300)) ||
    { echo "the stage has $reds red and $oranges orange pixels, had $reds_before and $oranges_before" && return 1; }
}
close_page
await coloured
shot settings_display_colours.png

# A plain colour behind the lyrics.
to_section "Background"
find_text "$window" "Plain colour"
read -r x y <<<"$text_at"
click_at "$x" $((y - 40))
close_page
is_plain() {
  local count
  read -r count <<<"$(stage_colour "$plain")"
  ((count * 2 > geometry[2] * (geometry[3] - 200))) || { echo "$count pixels are of the plain colour" && return 1; }
}
await is_plain
shot settings_display_plain.png

# An animated theme: the stage moves, though the song is paused.
to_section "Background"
scroll_to "Neon rain"
read -r x y <<<"$text_at"
click_at "$x" $((y - 40))
close_page
moves() {
  local first second
  first=$(stage_sum)
  sleep 1
  second=$(stage_sum)
  [ "$first" != "$second" ] || { echo "the stage is the same a second later" && return 1; }
}
await moves
shot settings_display_theme.png

# The white skin: the bar below the stage turns light.
bar_light() {
  ffmpeg -loglevel error -f x11grab -video_size "${geometry[2]}x60" \
    -i "$DISPLAY+${geometry[0]},$((geometry[1] + geometry[3] - 60))" -frames:v 1 -f rawvideo -pix_fmt gray - |
    od -An -tu1 -v -w1 | awk '{ sum += $1 } END { print int(sum / NR) }'
}
dark_bar=$(bar_light)
to_section "Display"
find_text "$window" "White and bright"
click_at $text_at
xdotool mousemove 0 0
on_window "$window" key Escape
is_light() {
  local now
  now=$(bar_light)
  ((now > dark_bar + 100)) || { echo "the bar's lightness is $now, was $dark_bar" && return 1; }
}
await is_light
shot settings_display_skin.png

# The second screen, switched on beside its name, shows the lyrics in their new colour.
to_section "Display"
scroll_to "Open the second screen"
read -r x y <<<"$text_at"
# Its switch stands where the page's column of controls starts, a fixed way right of the middle of its name.
click_at $((x + 262)) $((y + 11))
xdotool mousemove 0 0
await window_of "Lyrics screen"
second=$(window_of "Lyrics screen")
# It opens in front of the main window.
second_shows_red() {
  local place reds
  read -ra place <<<"$(geometry_of "$second")"
  read -r reds <<<"$(colour_in "${place[@]}" "$red")"
  ((reds > 1000)) || { echo "the second screen shows $reds red pixels" && return 1; }
}
await second_shows_red
shot settings_display_second.png

# All of it at the next save, which comes within half a minute.
await holds 'round(settings["lyric_scale"], 2)' 0.6
await holds 'settings["lyric_colors"]["unsung"]' "$(stored '[255, 0, 0]')"
await holds 'settings["lyric_colors"]["sung"]' "$(stored '[255, 128, 0]')"
await holds 'settings["background"]["source"]' "{'Theme': 13}"
await holds 'settings["second_screen"]["open"]' True
await holds 'settings["skin"]' Light

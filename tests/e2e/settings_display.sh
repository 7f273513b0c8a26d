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
source "$(dirname "$0")/show_tools.sh"
source "$(dirname "$0")/settings_tools.sh"
cd "$HOME"

unsung="242 244 247"
red="255 0 0"
orange="255 128 0"
plain="30 31 34"

start_paused_mid_line
read -r unsung_before <<<"$(stage_colour "$unsung")"
read -r reds_before <<<"$(stage_colour "$red")"
read -r oranges_before <<<"$(stage_colour "$orange")"
shot settings_display_before.png

# The smallest text size, typed into the field beside its slider. (A larger one would not show on these lines:
# they are as wide as the stage already, and are fitted to it.)
to_section "Lyrics"
scroll_page_to "Text size"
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
scroll_page_to "Neon rain"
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
scroll_page_to "Open the second screen"
read -r x y <<<"$text_at"
# Its switch stands where the page's column of controls starts, a fixed way right of the middle of its name.
click_at $((x + 262)) $((y + 11))
xdotool mousemove 0 0
second=$(shown_window "Lyrics screen")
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

#!/usr/bin/env bash
# Finding a setting by words that are not in its name, and taking a data file's path away: "ncn zov" finds the
# song library and nothing else, a click on it opens the library with the search emptied, and the data files'
# copy button puts the settings file's path on the clipboard. The audio device list names the sound server's
# device. Pictures are left in $ZOV_SHOTS.
#   settings_search.sh PLAYER
set -euo pipefail
player=$1
shots=${ZOV_SHOTS:-$HOME}
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

start_player '{"tour_done": true, "language": "English", "test_songs_added": true}'
read -ra geometry <<<"$(geometry_of "$window")"
on_window "$window" key ctrl+comma
find_text "$window" "Search settings"
search_field=$text_at
click_at $search_field
xdotool type --delay 60 "ncn zov"
find_text "$window" "Settings found"
read -r found_x found_y <<<"$text_at"
shot settings_search_ncn_zov.png
# Below the heading, as wide as the page: the row's name and, at its right, its section's.
only_the_library() {
  local read
  read=$(lines_in "$window" $((found_x - geometry[0] - 80)) $((found_y - geometry[1] + 20)) 760 400)
  grep -q 'Song library' <<<"$read" && ! grep -q '[[:alnum:]]' < <(grep -v 'library' <<<"$read") && return
  echo "the results read: $(tr '\n' '|' <<<"$read")"
  return 1
}
await only_the_library
find_text "$window" "Song library" $((found_x - geometry[0] - 80)) $((found_y - geometry[1] + 20)) 400 80
click_at $text_at
xdotool mousemove 0 0
# The library's first card counts its songs, and the field shows its hint again.
find_text "$window" "All songs"
find_text "$window" "Search settings"
shot settings_search_library.png

# The copy button of the settings file, below its card's title.
find_text "$window" "Data files"
click_at $text_at
find_text "$window" "Settings (config.json)"
read -r title_x title_y <<<"$text_at"
find_text "$window" "Copy" $((title_x - geometry[0] - 200)) $((title_y - geometry[1] + 10)) 400 90
printf 'nothing yet' | xclip -selection clipboard
click_at $text_at
copied() {
  local held
  held=$(timeout 10 xclip -o -selection clipboard 2>&1) || true
  [ "$held" = "$data/config.json" ] || { echo "the clipboard holds \"$held\"" && return 1; }
}
await copied
shot settings_search_copied.png

# The sound server's device, named "system", is listed below the system's default one, where the open list covers
# the line that names the device in use.
find_text "$window" "Audio output"
click_at $text_at
find_text "$window" "JACK · system"
find_text "$window" "Audio device"
read -r card_x card_y <<<"$text_at"
click_at $((card_x + 80)) $((card_y + 48))
find_text "$window" "system" $((card_x - geometry[0] - 60)) $((card_y - geometry[1] + 97)) 500 30
shot settings_search_devices.png
xdotool key Escape

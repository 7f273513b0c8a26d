#!/usr/bin/env bash
# Each source of the background that the settings window offers, seen on the lyric stage once the window is
# closed and found in config.json at the next save: a picture, a folder of pictures shown one after another and a
# video, each chosen through the file dialog, and a picture of the program's own gallery, chosen by its tile. The
# dialog is answered by a stand-in for the system's, as a host's pick would be. Pictures are left in $ZOV_SHOTS.
#   settings_background.sh PLAYER BENCH
set -euo pipefail
player=$1 bench=$2
shots=${ZOV_SHOTS:-$HOME}
source "$(dirname "$0")/show_tools.sh"
source "$(dirname "$0")/settings_tools.sh"
cd "$HOME"

answer_dialogs
# Pictures and a video each of colours of their own, which the stage shows nowhere else.
magenta="200 40 150" green="40 170 60" blue="40 80 210" teal="20 150 150" amber="210 110 20"
hex() { printf '0x%02X%02X%02X' $1; }
one_colour() { ffmpeg -loglevel error -y -f lavfi -i "color=c=$(hex "$1"):s=640x360" -frames:v 1 "$2"; }
one_colour "$magenta" picture.png
mkdir -p Slides
one_colour "$green" Slides/a.png
one_colour "$blue" Slides/b.png
# A second of teal, then one of amber, played again and again.
ffmpeg -loglevel error -y -f lavfi -i "color=c=$(hex "$teal"):s=640x360:d=1:r=25" \
  -f lavfi -i "color=c=$(hex "$amber"):s=640x360:d=1:r=25" -filter_complex concat=n=2:v=1 \
  -c:v libx264 -pix_fmt yuv420p video.mp4

start_paused_mid_line
shot settings_background_before.png

# Most of the stage is of a colour.
covered_by() {
  local count
  read -r count <<<"$(stage_colour "$1")"
  ((count * 2 > geometry[2] * (geometry[3] - 200))) || { echo "$count pixels are of the colour $1" && return 1; }
}
# Picks a file or folder through the dialog of a source's tile, found by its caption: `choose_source CAPTION PATH`
choose_source() {
  local x y asked_before
  echo "$2" >answer
  to_section "Background"
  find_text "$window" "$1"
  read -r x y <<<"$text_at"
  asked_before=$(dialogs_asked)
  click_at "$x" $((y - 40))
  await dialog_asked_more_than "$asked_before"
}

# The middle of a tile's picture area, 40 pixels square, is of a colour: `tile_shows X Y COLOUR`
tile_shows() {
  local count
  read -r count <<<"$(colour_in $(($1 - 20)) $(($2 - 20)) 40 40 "$3")"
  ((count > 1200)) || { echo "$count pixels of the tile are of the colour $3" && return 1; }
}
# The stage below the lyrics shows a picture, fitted to cover the window: its colour there, on average, is within
# 16 in each of the picture's own there. `looks_like PICTURE`
looks_like() {
  local width=${geometry[2]} height=${geometry[3]}
  stage_grab shown.rgb
  ffmpeg -loglevel error -y -i "$1" -vf "scale=$width:$height:force_original_aspect_ratio=increase,crop=$width:$height" \
    -frames:v 1 -f rawvideo -pix_fmt rgb24 "$HOME/wanted.rgb"
  python3 -c '
import sys
width, height = int(sys.argv[3]), int(sys.argv[4])
stage = height - 200  # from 60 below the top of the window, as the stage is grabbed
def band(name, top):
    pixels = open(name, "rb").read()
    # The last fifth of the stage, below the lyrics and left of the corner where the program names itself.
    rows = [pixels[3 * width * row:3 * width * (row + 1) - 3 * 300] for row in range(top + stage * 4 // 5, top + stage)]
    return [sum(sum(row[part::3]) for row in rows) // sum(len(row) // 3 for row in rows) for part in range(3)]
shown, wanted = band(sys.argv[1], 0), band(sys.argv[2], 60)
if max(abs(one - other) for one, other in zip(shown, wanted)) > 16:
    sys.exit(f"the stage shows {shown} on average below the lyrics, the picture {wanted}")' \
    "$HOME/shown.rgb" "$HOME/wanted.rgb" "$width" "$height"
}

# A picture.
choose_source "My picture" "$HOME/picture.png"
# The tile of the source in use shows it.
find_text "$window" "My picture"
read -r x y <<<"$text_at"
await tile_shows "$x" $((y - 40)) "$magenta"
shot settings_background_picture_tile.png
close_page
await covered_by "$magenta"
shot settings_background_picture.png
await holds 'settings["background"]["source"]' "{'Image': '$HOME/picture.png'}"

# A folder, whose pictures take turns: the first in the order of their names shows first.
choose_source "Folder (slideshow)" "$HOME/Slides"
grep -q -- '--directory' < <(tail -2 asked) || fail "the dialog was not asked for a folder: $(tail -2 asked)"
close_page
await covered_by "$green"
shot settings_background_folder.png
await holds 'settings["background"]["source"]' "{'Folder': '$HOME/Slides'}"

# A video, which plays: both its colours show in turn.
choose_source "Video" "$HOME/video.mp4"
close_page
await covered_by "$teal"
await covered_by "$amber"
shot settings_background_video.png
await holds 'settings["background"]["source"]' "{'Video': '$HOME/video.mp4'}"

# A picture of the gallery, its third, whose tile follows the slideshow tile in the row and tells its number when
# hovered.
to_section "Background"
find_text "$window" "Show all pictures"
click_at $text_at
# The button's tooltip, which a pointer left on it opens, would cover the tile's words.
xdotool mousemove 0 0
# The slideshow tile's words, the first tile below the button (the hint above it names the tile too).
read -r x y <<<"$text_at"
find_text "$window" "Slideshow of all" $((x - geometry[0] - 150)) $((y - geometry[1] + 15)) 300 100
read -r x y <<<"$text_at"
# The gallery's tiles are a fifth of the card's width less their gaps, as the source tiles above them, and the page
# is always as wide.
tile_step=134
xdotool mousemove $((x + 3 * tile_step)) $((y - 13))
find_text "$window" "Picture 3"
click_at $((x + 3 * tile_step)) $((y - 13))
gallery=$(dirname "$player")/background/gallery
pictured=$(LC_ALL=C ls "$gallery" | sed -n 3p)
close_page
await looks_like "$gallery/$pictured"
shot settings_background_gallery.png
await holds 'settings["background"]["source"]' "{'Image': '$gallery/$pictured'}"

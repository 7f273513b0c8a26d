#!/usr/bin/env bash
# The borders of the lyrics and their font, set in the settings window, seen on the lyric stage once the window is
# closed and found in config.json at the next save: a thick red outer border around the letters not yet sung, a
# deep pink shadow under those sung, and a font file chosen through the file dialog; a damaged font file is refused
# with a message and the font in use stays. The dialog is answered by a stand-in for the system's, as a host's pick
# would be. Pictures are left in $ZOV_SHOTS.
#   settings_borders_font.sh PLAYER BENCH
set -euo pipefail
player=$1 bench=$2
shots=${ZOV_SHOTS:-$HOME}
source "$(dirname "$0")/show_tools.sh"
source "$(dirname "$0")/settings_tools.sh"
cd "$HOME"

answer_dialogs
font=/usr/share/fonts/opentype/tlwg/Loma-Bold.otf
[ -e "$font" ] || fail "no $font to choose"
head -c 4000 /dev/urandom >broken.ttf

red="255 0 0"
pink="255 0 170"

start_paused_mid_line
read -r reds_before <<<"$(stage_colour "$red")"
read -r pinks_before <<<"$(stage_colour "$pink")"
# The shadow of what is sung grows with it: the song may have been paused early in its line.
read -r sung_before <<<"$(stage_colour "255 210 63")"
pinks_needed=$((sung_before / 20 > 50 ? sung_before / 20 : 50))
shot settings_borders_before.png

# A border row of one of the two boxes, below the box's title: found by its name, a colour picked from its list,
# which shows the colour's name, and a width typed into the field at its end, which shows the width in percent:
# `set_border TITLE ROW SHOWN_COLOUR COLOUR SHOWN_WIDTH WIDTH`
set_border() {
  local x y
  scroll_page_to "$1" 2
  read -r x y <<<"$text_at"
  # The box's four rows follow its title and note; one found in the lower half is scrolled up first.
  if ((y - geometry[1] > geometry[3] / 2)); then
    xdotool mousemove $((search_x + 112)) $((search_y + 200))
    for _ in 1 2 3 4 5 6; do xdotool click 5; done
    steady_text "$1"
    read -r x y <<<"$text_at"
  fi
  find_text "$window" "$2" $((x - geometry[0] - 100)) $((y - geometry[1] + 30)) 250 180
  read -r x y <<<"$text_at"
  find_text "$window" "$3" $((x - geometry[0] + 40)) $((y - geometry[1] - 15)) 240 30
  local list_x=${text_at% *}
  choose_from_list "$4"
  sleep 0.5
  # The width's field stands right of the list's slider, on the row found again after the list has closed; read
  # with the slider, their line's middle would lie on the slider.
  find_text "$window" "$2" $((x - geometry[0] - 100)) $((y - geometry[1] - 15)) 250 30
  read -r x y <<<"$text_at"
  find_text "$window" "$5" $((list_x - geometry[0] + 260)) $((y - geometry[1] - 20)) 130 40
  click_at $text_at
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 60 "$6"
  xdotool key Return
  sleep 0.5
  # A click on the page's margin leaves the field, so that Esc closes the page.
  click_at $((search_x + 112)) $((search_y + 200))
}

to_section "Lyrics"
set_border "Lyrics not yet sung" "Outer border" "Black" "Red" "0%" 400
set_border "Lyrics already sung" "Shadow border" "Custom colour" "Deep pink" "100%" 300
close_page
bordered() {
  local reds pinks
  read -r reds <<<"$(stage_colour "$red")"
  read -r pinks <<<"$(stage_colour "$pink")"
  ((reds > reds_before + 3000 && pinks > pinks_before + pinks_needed)) ||
    { echo "the stage has $reds red and $pinks pink pixels, had $reds_before and $pinks_before ($pinks_needed more pink asked, $sung_before sung)" && return 1; }
}
await bordered
shot settings_borders.png
await holds 'settings["lyric_borders"]["normal"]["outer_color"]' "$(stored '[255, 0, 0]')"
await holds 'settings["lyric_borders"]["normal"]["outer_width"]' 4.0
await holds 'settings["lyric_borders"]["sung"]["shadow_color"]' "$(stored '[255, 0, 170]')"
await holds 'settings["lyric_borders"]["sung"]["shadow_width"]' 3.0
# The others stay as they were drawn before.
await holds 'settings["lyric_borders"]["normal"]["shadow_width"]' 1.0
await holds 'settings["lyric_borders"]["sung"]["outer_width"]' 0.0

# The font, chosen through the dialog from the end of the section: the letters on the stage change shape.
stage_grab before.rgb
# Asks for the font file that $HOME/answer names, from the button of the lyric font's row.
choose_font() {
  echo "$1" >answer
  to_section "Lyrics"
  scroll_page_to "Choose a font file"
  local asked_before
  asked_before=$(dialogs_asked)
  click_at $text_at
  await dialog_asked_more_than "$asked_before"
}
choose_font "$font"
# The panel below the button names it.
scroll_page_to "Font in use: Loma-Bold.otf"
shot settings_font_chosen.png
close_page
reshaped() {
  local apart
  stage_grab after.rgb
  apart=$(pixels_apart before.rgb after.rgb)
  ((apart > 5000)) || { echo "$apart pixels of the stage changed" && return 1; }
}
await reshaped
shot settings_font.png
await holds 'settings["lyric_font"]' "$font"

# A damaged font file is refused, told of on the stage once the page is closed and in a problem report, and the
# font in use stays. The message lasts seven seconds, and reading the screen may take longer on a busy machine: the
# corner where it shows is filmed from before the pick until ten seconds after the page has closed, and the film is
# read afterwards, from its end back, every other picture. A loaded machine has let a film miss it, so it is picked
# again, up to three times.
reported() {
  grep -qs 'This font cannot be used — ~/broken.ttf: not a font file' "$data"/reports/*.json ||
    { echo "the reports hold: $(cat "$data"/reports/*.json 2>&1 | head -c 300)" && return 1; }
}
# Whether a picture of the message's corner reads as holding a text. The message is read as a block of lines, as
# it is laid out: read as scattered words, the dark ground of the stage around it lets nothing be read.
says() {
  ffmpeg -loglevel error -y -i "$1" -vf "negate,format=gray,scale=iw*3:ih*3:flags=bicubic" "$HOME/toast.png" &&
    grep -qF "$2" < <(OMP_THREAD_LIMIT=1 tesseract "$HOME/toast.png" - -l eng --psm 6 2>/dev/null)
}
told=
for try in 1 2 3; do
  rm -rf toasts && mkdir toasts
  ffmpeg -loglevel error -f x11grab -draw_mouse 0 -framerate 4 -video_size 420x120 \
    -i "$DISPLAY+$((geometry[0] + geometry[2] - 430)),$((geometry[1] + geometry[3] - 200))" toasts/%03d.png &
  filming=$!
  own $filming
  choose_font "$HOME/broken.ttf"
  close_page
  sleep 10
  kill $filming
  wait $filming || true
  for picture in $(ls -r toasts/*.png | awk 'NR % 2' | sed -n 1,24p); do
    if says "$picture" "This font cannot be used"; then
      told=$picture
      break 2
    fi
  done
  echo "try $try: the damaged font's message was not seen in the last twelve seconds of $(ls toasts | wc -l) pictures" >&2
done
[ -n "$told" ] || fail "the damaged font was not told of on the stage in three tries"
cp "$told" "$shots/settings_font_damaged.png"
await reported
sleep 31
await holds 'settings["lyric_font"]' "$font"

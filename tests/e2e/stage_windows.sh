#!/usr/bin/env bash
# The stage and the windows around it, as a host meets them in front of a room, each control found by what the
# player lists that it shows: the lyric lines stay clear of the chord box, of the song's title and of each
# other, and the phrases of one row keep one size; the song's cards show whole and centred above the docked
# mixer, clear of the title; on the smallest window no window at its first place covers Play and Stop; a click
# on a window where the stage's key that hides the bar lies stays the window's; 2048 keeps the arrow keys; and
# F6 pauses with the second screen in front.
# Pictures are left in $ZOV_SHOTS.
#   stage_windows.sh PLAYER
set -euo pipefail
player=$1
shots=${ZOV_SHOTS:-$HOME}
export ZOV_SCREEN_LIST=$HOME/screen.txt

source "$(dirname "$0")/show_tools.sh"

# A song with chords, shown in the box and over the lines, the instrument test song unless another is named by
# its code: `sing LANGUAGE [SETTINGS [CODE]]`
sing() {
  rm -f "$ZOV_SCREEN_LIST"
  start_test_song "{\"tour_done\": true, \"language\": \"$1\", \"advanced\": true, \"show_chords\": true,
    \"chords_hidden\": false, \"chords_over_lyrics\": true${2:+, $2}}" "${3:-}"
  await listed "Pause (F6)" tooltip
}
# The rule of the checks below that reads the song's title in the stage's corner and its shadow, as the player
# lists them, into one rectangle, `title`.
song_title='$1 == "text" && $7 ~ /^ZOVELTA KARAOKE .* Test  —  / {
    if (title == "" || $2 < tl) tl = $2
    if (title == "" || $3 < tt) tt = $3
    if (title == "" || $4 > tr) tr = $4
    if (title == "" || $5 > tb) tb = $5
    title = tl " " tt " " tr " " tb
  }'
# What the checks below share: a listed line's rectangle as "left top right bottom", and whether two such
# rectangles, split into arrays, meet.
rectangles='function rect() { return $2 " " $3 " " $4 " " $5 }
  function meet(a, b) { return a[1] < b[3] && b[1] < a[3] && a[2] < b[4] && b[2] < a[4] }'
# Whether the lyric lines, as the stage marks them with their chords, stay clear of the chord box, of the song's
# title in the stage's corner and of each other.
lines_clear_of_chords() {
  awk -F'\t' "$rectangles"'
    $1 == "mark" && $7 == "chord-chart" { box = rect() }
    $1 == "mark" && $7 == "lyric-line" { lines[++n] = rect() }
    '"$song_title"'
    END {
      if (box == "" || title == "" || n == 0) exit 0
      split(box, b, " ")
      split(title, t, " ")
      for (i = 1; i <= n; ++i) {
        split(lines[i], l, " ")
        if (meet(l, b)) { print "line " lines[i] " meets the box " box; exit 1 }
        if (meet(l, t)) { print "line " lines[i] " meets the title " title; exit 1 }
        for (j = i + 1; j <= n; ++j) {
          split(lines[j], m, " ")
          if (meet(l, m)) { print "line " lines[i] " meets the line " lines[j]; exit 1 }
        }
      }
    }' "$ZOV_SCREEN_LIST"
}
# Whether the phrases of each lyric row, side by side as the wide layout shows a sung line, stand at one height.
rows_of_one_height() {
  awk -F'\t' '$1 == "mark" && $7 == "lyric-line" { top[++n] = $3; bottom[n] = $5 }
    END {
      for (i = 1; i <= n; ++i) {
        for (j = i + 1; j <= n; ++j) {
          if (top[i] >= bottom[j] || top[j] >= bottom[i]) continue
          a = bottom[i] - top[i]; b = bottom[j] - top[j]
          if (a - b > 2 || b - a > 2) { print "one row holds phrases " a " and " b " pixels high"; exit 1 }
        }
      }
    }' "$ZOV_SCREEN_LIST"
}
# Whether each text of the song's card stands on the stage, as the player marks it, centred on it and clear of
# the title.
card_clear() {
  awk -F'\t' "$rectangles"'
    $1 == "mark" && $7 == "stage" { stage = rect() }
    $1 == "mark" && $7 == "card-text" { texts[++n] = rect() }
    '"$song_title"'
    END {
      if (stage == "" || title == "" || n < 3) { print "no card shows"; exit 1 }
      split(stage, s, " ")
      split(title, t, " ")
      for (i = 1; i <= n; ++i) {
        split(texts[i], c, " ")
        if (meet(c, t)) { print "card text " texts[i] " meets the title " title; exit 1 }
        if (c[1] < s[1] || c[2] < s[2] || c[3] > s[3] || c[4] > s[4]) {
          print "card text " texts[i] " leaves the stage " stage; exit 1
        }
        off = (c[1] + c[3]) / 2 - (s[1] + s[3]) / 2
        if (off > 2 || off < -2) {
          print "card text " texts[i] " stands off the middle of the stage " stage; exit 1
        }
      }
    }' "$ZOV_SCREEN_LIST"
}
lines_and_chart_shown() {
  listed chord-chart mark >/dev/null && listed lyric-line mark >/dev/null || { echo "no chart or no line shows" && return 1; }
  [[ $(listed "ZOVELTA KARAOKE" text) == *" Test  —  "* ]] || { echo "no title shows" && return 1; }
}
# Through the song's first twelve seconds, sung again from its start, as its lines come and go.
lines_stay_clear() {
  local said
  on_window "$window" key Home
  await lines_and_chart_shown
  for _ in $(seq 48); do
    said=$(lines_clear_of_chords) || fail "$said"
    said=$(rows_of_one_height) || fail "$said"
    sleep 0.25
  done
}
bar_in_reach() {
  uncovered "Pause (F6)" tooltip && uncovered "Stop and go back to the start (F7)" tooltip
}
closed() {
  close_window 'ZOVELTA KARAOKE'
  ended "${owned[-1]}" "the player $1"
}

# The chord box beside the lines, with the docked mixer open, on a whole screen and on the smallest window.
sing English '"mixer_docked": true, "lyric_scale": 1.6'
size_window 1920 1040 # the whole screen but for the window's title bar
on_window "$window" key ctrl+Up
await listed "Reset to defaults"
lines_stay_clear
shot stage_chords_mixer_1920.png
size_window 900 560
lines_stay_clear
shot stage_chords_mixer_900.png
closed "with the chords"

# The song's card, kept on by lyrics shown late, above the docked mixer on the smallest window at the largest
# lyric size; then, the song ended with End, the card of its end.
sing English '"mixer_docked": true, "lyric_scale": 1.6, "lyric_offset_ms": 60000'
size_window 900 560
on_window "$window" key ctrl+Up
await listed "Reset to defaults"
await card_clear
shot stage_card_mixer_900.png
on_window "$window" key End
await listed "Song finished"
await card_clear
shot stage_end_card_mixer_900.png
closed "with the card"

# The full band's song at the lyrics' own size, whose second row's first phrase stands beside the box.
sing English '"mixer_docked": true' ZOVTEST3
size_window 900 560
on_window "$window" key ctrl+Up
await listed "Reset to defaults"
lines_stay_clear
shot stage_chords_band_900.png
closed "with the full band's chords"

# On the smallest window, each window at its first place leaves Play and Stop free.
sing English '"mixer_docked": false'
size_window 900 560
await bar_in_reach
# Each by its key, then what it shows once it stands in its place; then its key, or another, closes it.
for opening in "F10:F10:Click a drum in the picture" "ctrl+p:ctrl+p:A set list holds one singer" \
  "ctrl+Up:ctrl+Down:Reset to defaults"; do
  IFS=: read -r key closing shows <<<"$opening"
  on_window "$window" key "$key"
  await listed "$shows"
  await bar_in_reach
  shot "stage_reach_$key.png"
  on_window "$window" key "$closing"
done
click_widget "The buttons for which the bar has no room"
click_widget "Instrument notes: off"
await listed "Sounding notes are green"
await bar_in_reach
shot stage_reach_notes.png

# The key that hides the bar is the stage's: with the drum pads' window dragged over it, a click there is the
# window's, and the bar stays.
on_window "$window" key F10
# Where its title stands once the window has come to rest.
title_at() {
  local before
  before=$(find_widget "Drum pads" --kind text) || return 1
  sleep 0.5
  [ "$(find_widget "Drum pads" --kind text)" = "$before" ] && echo "$before"
}
await title_at
read -r x y <<<"$(title_at)"
xdotool mousemove --sync "$x" "$y" mousedown 1 mousemove --sync $((x + 200)) $((y + 150)) mousemove --sync \
  $((x + 400)) $((y + 300)) mouseup 1
covers_the_key() { grep -qP '\t1\t[^\t]*$' < <(listed "Hide the bottom bar" tooltip) || { echo "the key shows" && return 1; }; }
await covers_the_key
click_widget "Hide the bottom bar" --kind tooltip
# The next frames show whether the bar went: a hidden bar would never show F6's pause on its Play button.
on_window "$window" key F6
await listed "Play (F5)" tooltip
shot stage_key_under_window.png
on_window "$window" key F10 F5

# 2048 from its chip, the pointer coming over the board and the arrows in one go: the tiles slide, and the
# song queue stays shut.
click_widget "Extra tools — click to choose"
click_widget "5 light brain games"
# The games' window may still be sliding into its place when its chips are first listed: a click that missed
# the chip is given again.
chose_2048() {
  click_widget "2048"
  sleep 0.5
  listed "Arrow keys, or press the mouse and drag" tooltip >/dev/null || { echo "2048 is not the game shown" && return 1; }
}
await chose_2048
tiles_before=$(listed "" text | awk -F'\t' '$7 ~ /^[0-9]+$/' | cut -f2,3,7)
board=$(find_widget "Arrow keys, or press the mouse and drag" --kind tooltip)
read -r x y <<<"$board"
on_window "$window" mousemove --sync $((x - 60)) "$y" key Up Left Down Right
tiles_moved() {
  [ "$(listed "" text | awk -F'\t' '$7 ~ /^[0-9]+$/' | cut -f2,3,7)" != "$tiles_before" ] ||
    { echo "the tiles stand as before" && return 1; }
}
await tiles_moved
# The queue would have opened in the frame that slid them.
! listed "0 songs" >/dev/null || fail "the arrows of 2048 opened the song queue"
shot stage_2048.png
closed "at 900 x 560"

# F6 with the second screen in front pauses the song.
sing English
on_window "$window" key ctrl+d
await window_of 'ZOV KARAOKE — Lyrics screen'
on_window "$(shown_window 'ZOV KARAOKE — Lyrics screen')" key F6
await listed "Play (F5)" tooltip
shot stage_second_screen_paused.png
closed "with the second screen"

#!/usr/bin/env bash
# The lite player's search page left without a pick: the stage shows no search panel of its own for what was
# typed there, and the page has its text and its songs again when it opens again. Pictures are left in
# $ZOV_LITE_SHOTS.
#   lite_search_page.sh LITE BENCH
set -euo pipefail
player=$1
bench=$2
shots=${ZOV_LITE_SHOTS:-$HOME}

source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

ncn_songs_titled "รักเธอ 1" "รักเธอ 2" "ลมหนาว"
"$player" --library "$HOME/NCN" &
own $!
await_window

# The player's list of what its window shows, kept as NAME.txt, holds a line whose text is TEXT, or one that
# holds TEXT with `--in`: `shows NAME TEXT [--in]`
shows() {
  cp "$ZOV_SCREEN_LIST" "$HOME/$1.txt" 2>/dev/null || { echo "no list of the screen yet" && return 1; }
  if [ "${3:-}" = --in ]; then
    grep -qF "$2" "$HOME/$1.txt" && return
  else
    grep -qxF "$2" < <(cut -f7 "$HOME/$1.txt") && return
  fi
  echo "the window does not show \"$2\""
  return 1
}
hides() { ! shows "$@" >/dev/null || { echo "the window still shows \"$2\"" && return 1; }; }

# Typed until the field holds the whole word: on a busy machine xdotool's typing of Thai letters, each mapped to a
# spare key first, has lost letters.
type_query() {
  local _try _wait
  for _try in 1 2 3; do
    xdotool key --repeat 8 BackSpace
    xdotool type --delay 60 "$1"
    for _wait in $(seq 20); do
      shows typed "$1" >/dev/null && return
      sleep 0.25
    done
  done
  fail "the search field does not hold \"$1\" after three tries"
}

click_widget "ค้นหาเพลง"
await shows search_page "พิมพ์ชื่อเพลง ชื่อนักร้อง หรือเลขเพลง"
type_query "รัก"
await shows typed "รักเธอ 2" --in
shot lite_search_typed.png

click_widget "ดูเนื้อเพลง"
await hides stage "พิมพ์ชื่อเพลง ชื่อนักร้อง หรือเลขเพลง"
# A panel would come in the frame after the page left; a second is many frames.
sleep 1
shows stage "ดูเนื้อเพลง" >/dev/null || true
! grep -F "รัก" "$HOME/stage.txt" || fail "the stage shows the search page's text or its songs"
shot lite_search_left.png

click_widget "ค้นหาเพลง"
await shows again "รักเธอ 1" --in
shows again "รัก" || fail "the search page lost its text: $(shows again "รัก")"
shot lite_search_again.png

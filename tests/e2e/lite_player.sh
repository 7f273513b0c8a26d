#!/usr/bin/env bash
# The lite player as anyone meets it, with the mouse and the keyboard alone: a fresh start at its own size with
# every button of its bar in reach, also in a small window; a search over many songs, a pick that sings and one
# that waits, the queue, the key and the volume; its pages in each of its three languages; and its close.
#   lite_player.sh LITE BENCH
set -euo pipefail
player=$1
bench=$2
shots=${ZOV_LITE_SHOTS:-$HOME}

source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

# Forty-one songs whose titles hold "รัก", and one whose title does not.
titles=()
for i in $(seq -w 1 41); do titles+=("รักเธอ $i"); done
ncn_songs_titled "${titles[@]}" "ลมหนาว"

"$player" --library "$HOME/NCN" &
pid=$!
own $pid
await_window
read -ra geometry <<<"$(placed_geometry "$window")"
expect "the first size" "${geometry[2]}x${geometry[3]}" 1024x640

# The middles "X" on the screen, left to right, of the buttons that a row of the window's pixels goes through,
# given within the window: the stretches that blue borders close and a button's fill covers, not the dark
# between them. `buttons_on_row Y`
buttons_on_row() {
  ffmpeg -loglevel error -f x11grab -video_size "${geometry[2]}x1" -i "$DISPLAY+${geometry[0]},$((geometry[1] + $1))" \
    -frames:v 1 -f rawvideo -pix_fmt rgb24 - | od -An -tu1 -v -w3 |
    awk -v x0="${geometry[0]}" '
      { x = NR - 1; blue = $3 > 100 && $3 > $1 + 50; dark = $1 + $2 + $3 < 40 }
      blue && !was_blue && open != "" { if (x - open > 20 && darks * 10 < x - open) print x0 + int((open + x) / 2) }
      !blue && was_blue { open = x; darks = 0 }
      !blue && dark { darks++ }
      { was_blue = blue }'
}
# The bar's eleven buttons, through the middle of its height: search, play, next, stop, key down, key up, volume
# down, volume up, queue, full screen and help. Their labels are too small for the reader.
bar_height=96
bar_buttons() { buttons_on_row $((geometry[3] - bar_height / 2)); }
has_bar() {
  local found
  found=$(bar_buttons | wc -l)
  ((found == 11)) || { echo "the bar shows $found buttons" && return 1; }
}
# Clicks the bar's button N, counted from 1: `press N`
press() {
  local x
  await has_bar
  x=$(bar_buttons | sed -n "$1p")
  click_at "$x" $((geometry[1] + geometry[3] - bar_height / 2))
}
search=1 play=2 key_up=6 volume_down=7 queue=9 full_screen=10 help=11
# Clicks the first button on the row of a text that the window shows, a few points below its middle, where
# a row's button stands beside a title over its second line; OFFSET points further down (8 unless given, for a
# title). Only the list is read, from TOP down (125 unless given, below the search page's field):
# `press_beside TEXT [OFFSET [TOP]]`
press_beside() {
  local y x top=${3:-125}
  find_text "$window" "$1" 0 "$top" "${geometry[2]}" $((geometry[3] - top - bar_height))
  read -r _ y <<<"$text_at"
  y=$((y + ${2:-8}))
  x=$(buttons_on_row $((y - geometry[1])) | sed -n 1p)
  [ -n "$x" ] || fail "no button beside \"$1\""
  click_at "$x" "$y"
}
await has_bar
shot lite-stage-fresh.png

# The search: typing goes into its field at once; 41 songs match, 40 show, and the note says so.
press $search
find_text "$window" "พิมพ์ชื่อเพลง ชื่อนักร้อง หรือเลขเพลง"
xdotool type --delay 60 "รัก"
find_text "$window" "รักเธอ"
shot lite-search-th.png
# The note lies under the rows, at the end of the list.
wheel() {
  xdotool mousemove --sync $((geometry[0] + geometry[2] / 2)) $((geometry[1] + geometry[3] / 2)) click --repeat 100 "$1"
}
wheel 5
find_text "$window" "แสดง 40 เพลงแรก พิมพ์เพิ่มเพื่อให้แคบลง"
wheel 4

# The first pick sings at once; the lyrics' wipe moves on in the sung colour.
press_beside "รักเธอ"
await is_heard
# The pixels of the stage in the warm gold of sung words, whose shades the wipe's gradient and the letters' edges
# vary.
sung_pixels() {
  ffmpeg -loglevel error -f x11grab -video_size "${geometry[2]}x$((geometry[3] - bar_height))" \
    -i "$DISPLAY+${geometry[0]},${geometry[1]}" -frames:v 1 -f rawvideo -pix_fmt rgb24 - | od -An -tu1 -v -w3 |
    awk '$1 > 180 && $2 > 100 && $2 < 215 && $3 < 120 { n++ } END { print n + 0 }'
}
wipe_moves() {
  local before after
  before=$(sung_pixels)
  sleep 1
  after=$(sung_pixels)
  ((after > before)) || { echo "the sung colour covers $before pixels, then $after" && return 1; }
}
await wipe_moves
shot lite-stage-th.png

# The second, found by its code, waits in the queue, and "ร้องเลย" brings it up at once. The first is paused
# meanwhile, so that it does not end and hand the queue on first.
press $play
press $search
xdotool type --delay 60 "100006"
press_beside "100006" -10
press $queue
find_text "$window" "คิวเพลง"
shot lite-queue-th.png
press_beside "Test Artist" -12 80
sings_the_second() { show_matches '"uid":"100006"'; }
await sings_the_second

# "คีย์ +" is heard a semitone up: the chords of the song, over whole cycles of its four bars, move by one.
record() {
  local port
  port=$(jack_ports -c system:playback_1 | awk 'NR == 2 && /^ / { print $1 }')
  [ -n "$port" ] || fail "nothing plays into system:playback_1"
  timeout 30 jack_rec -f "$HOME/$1.wav" -d 8 "$port" >/dev/null || fail "$port could not be recorded"
}
await is_heard
record own_key
press $key_up
sleep 2.5 # the notes that sound on keep their pitch until the next bar
record key_up
shift=$(python3 "$e2e_folder/key_shift.py" "$HOME/own_key.wav" "$HOME/key_up.wav")
expect "semitones heard after one press of the key up" "$shift" 1

# The volume down takes 0.07 off the master volume, which the settings keep.
press $volume_down

# Its pages, set to each language by its own buttons; at the end Thai again.
close_button() { click_at $((geometry[0] + geometry[2] - 34)) $((geometry[1] + 28)); }
# The close confirmation's two buttons, under its question, which only the picture tells apart in Lao.
confirmation_buttons() { buttons_on_row $((geometry[3] / 2 + 22)); }
# Shots of each page in the language now in use, whose name they take; the search page is waited for by its
# heading, where it can be read: `pages_in NAME [HEADING]`
pages_in() {
  local name=$1 keep
  press $search
  if [ -n "${2:-}" ]; then find_text "$window" "$2"; else sleep 1; fi
  shot "lite-search-$name.png"
  press $search
  press $queue
  sleep 1
  shot "lite-queue-$name.png"
  press $queue
  sleep 1
  shot "lite-stage-$name.png"
  close_button
  sleep 1
  shot "lite-close-$name.png"
  keep=$(confirmation_buttons | sed -n 2p)
  [ -n "$keep" ] || fail "no button to keep the program open"
  click_at "$keep" $((geometry[1] + geometry[3] / 2 + 22))
}
# The three language buttons lie on a row under the heading "ภาษา".
press $help
find_text "$window" "ภาษา"
read -r _ language_y <<<"$text_at"
language_y=$((language_y + 48))
read -ra languages <<<"$(buttons_on_row $((language_y - geometry[1])) | tr '\n' ' ')"
((${#languages[@]} == 3)) || fail "the help page shows ${#languages[@]} language buttons"
click_at "${languages[1]}" "$language_y"
find_text "$window" "Automatic updates"
shot lite-help-en.png
press $help
pages_in en "Search songs"
press $help
click_at "${languages[2]}" "$language_y"
sleep 1
shot lite-help-lo.png
press $help
pages_in lo
press $help
click_at "${languages[0]}" "$language_y"
find_text "$window" "อัปเดตอัตโนมัติ"
shot lite-help-th.png
press $help
pages_in th "ค้นหาเพลง"

# In the smallest window every button of the bar is still there, and the last ones answer.
xdotool windowsize --sync "$window" 920 520
await is_placed "$window"
read -ra geometry <<<"$(placed_geometry "$window")"
expect "the smallest size" "${geometry[2]}x${geometry[3]}" 920x520
await has_bar
shot lite-stage-small.png
press $help
find_text "$window" "ช่วยเหลือ" 0 0 "${geometry[2]}" 120
shot lite-help-small.png
press $help
press $full_screen
await is_full_screen "$window"
read -ra geometry <<<"$(placed_geometry "$window")"
press $full_screen
not_full_screen() { ! is_full_screen "$window" >/dev/null; }
await not_full_screen
read -ra geometry <<<"$(placed_geometry "$window")"

# Closing asks first; "ปิดโปรแกรม" then ends the program, which keeps the volume.
close_button
sleep 1
end=$(confirmation_buttons | sed -n 1p)
[ -n "$end" ] || fail "no button to close the program"
click_at "$end" $((geometry[1] + geometry[3] / 2 + 22))
ended $pid "the lite player"
volume=$(python3 -c 'import json, sys; print(round(json.load(open(sys.argv[1]))["volume"], 3))' "$data/config.json")
expect "the volume after one press of the volume down" "$volume" 0.73
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

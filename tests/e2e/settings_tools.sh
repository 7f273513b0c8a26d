# What the checks of the settings window share: the page opened on a section and scrolled, a colour picked from a
# row's list, the stage of the main window looked at, and the settings the player last wrote. Sourced after
# show_tools.sh, with `window` and `geometry` set once the player shows; never run.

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

# The settings page, open on a section: `to_section NAME`. The list of sections lies below the search field.
to_section() {
  on_window "$window" key ctrl+comma
  find_text "$window" "Search settings"
  read -r search_x search_y <<<"$text_at"
  find_text "$window" "$1" $((search_x - geometry[0] - 110)) $((search_y - geometry[1] + 20)) 230 440
  click_at $text_at
  xdotool mousemove $((search_x + 112)) $((search_y + 200))
}
# Scrolls the page down by its margin, six notches at a time or as many as asked (fewer for a text that must show
# with what follows it), until a text shows; it is left in `text_at`, where it stands still:
# `scroll_page_to TEXT [NOTCHES]`.
scroll_page_to() {
  local tries notches=${2:-6}
  for tries in $(seq $((60 / notches))); do
    if find_at_once "$1"; then
      steady_text "$1"
      return
    fi
    xdotool mousemove $((search_x + 112)) $((search_y + 200))
    for _ in $(seq "$notches"); do xdotool click 5; done
    sleep 0.8
  done
  steady_text "$1"
}
# Finds a text where it stands still, as `find_text` finds it in the window: a page that the wheel moved glides on
# for a few frames, which a busy machine may draw slowly, and a place read on the way is gone by the next look. So
# it is read until two looks in a row find it at one place; it is left in `text_at`: `steady_text TEXT`
steady_text() {
  local before tries
  find_text "$window" "$1"
  for tries in 1 2 3 4 5; do
    before=$text_at
    find_text "$window" "$1"
    [ "$text_at" != "$before" ] || return 0
  done
  fail "\"$1\" would not stand still: it was at $before, then at $text_at"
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
  scroll_page_to "$1"
  read -r x y <<<"$text_at"
  # Found in the lower half of the window, a little further, so that the row below the description shows too.
  if ((y - geometry[1] > geometry[3] / 2)); then
    for _ in 1 2 3; do xdotool click 5; done
    steady_text "$1"
    read -r x y <<<"$text_at"
  fi
  find_text "$window" "$2" $((x - geometry[0] - 150)) $((y - geometry[1] + 15)) 450 45
  choose_from_list "$3"
}
# Opens the list whose button `text_at` holds and picks a named entry: `choose_from_list NAME`. A busy machine
# may move the list under the pointer between the look and the click, and take seconds to draw the pick, so the
# button is read for up to 20 s afterwards: until it shows the name, the list is opened again, three times in all,
# after a click on the page's margin, which closes the list if it is still open and nothing else (Escape would
# close the page, should the list have closed meanwhile).
choose_from_list() {
  local x y try button=$text_at
  read -r x y <<<"$button"
  for try in 1 2 3; do
    click_at $button
    open_list_at "$1" "$x" "$y"
    shows_near "$1" $((x - geometry[0] - 90)) $((y - geometry[1] - 12)) 260 24 && return
    click_at $((search_x + 112)) $((search_y + 200))
    sleep 0.5
  done
  fail "the list at $button would not take \"$1\""
}
# Picks NAME from the list just opened below or above X Y: `open_list_at NAME X Y`
open_list_at() {
  # The list opens below its button, or above it near the window's foot, and may be scrolled to its middle: it
  # is turned back to its top where the name does not show.
  local side
  for side in -120 120; do
    ! find_at_once "$1" || break
    xdotool mousemove "$2" $(($3 + side))
    for _ in $(seq 15); do xdotool click 4; done
    sleep 0.5
  done
  find_text "$window" "$1" $(($2 - geometry[0] - 100)) 0 300 "${geometry[3]}"
  click_at $text_at
}
# Whether TEXT shows in the part X Y W H of the window within 20 s: `shows_near TEXT X Y W H`
shows_near() (
  patience=20
  fail() { exit 1; }
  find_text "$window" "$@"
) 2>/dev/null
# Esc closes the page; what it changed is looked for on the stage after that.
close_page() {
  xdotool mousemove 0 0
  on_window "$window" key Escape
  sleep 1
}


# Starts the player in English on an NCN song and pauses it once the first syllables of its line are sung, so that
# the stage holds still between one look and the next; `geometry` is left as the main window's place.
start_paused_mid_line() {
  ncn_songs_titled "Morning Rain"
  start_player '{"tour_done": true, "language": "English", "test_songs_added": true, "skin_auto": false,
    "skin_fx": false}' -L "$HOME/NCN" 100000
  read -ra geometry <<<"$(geometry_of "$window")"
  await sung_some
  on_window "$window" key F6
  sleep 1
}
sung_some() {
  local sung
  read -r sung <<<"$(stage_colour "255 210 63")"
  ((sung > 300)) || { echo "$sung pixels of the lyrics are sung" && return 1; }
}

# The stage as it is now, its pixels into $HOME/NAME: `stage_grab NAME`
stage_grab() {
  ffmpeg -loglevel error -y -f x11grab -video_size "${geometry[2]}x$((geometry[3] - 200))" \
    -i "$DISPLAY+${geometry[0]},$((geometry[1] + 60))" -frames:v 1 -f rawvideo -pix_fmt rgb24 "$HOME/$1"
}
# How many pixels of two grabs of the stage differ by more than 40 in a colour: `pixels_apart NAME NAME`
pixels_apart() {
  python3 -c '
import sys
first, second = (open(name, "rb").read() for name in sys.argv[1:3])
apart = set()
for at, (one, other) in enumerate(zip(first, second)):
    if abs(one - other) > 40:
        apart.add(at // 3)
print(len(apart))' "$HOME/$1" "$HOME/$2"
}

# The file dialog, answered by a stand-in on the path with what $HOME/answer holds, as a host's pick would be;
# each question it was asked is kept in $HOME/asked.
answer_dialogs() {
  stand_in_dialogs
  touch "$HOME/asked"
}
dialogs_asked() { grep -c -- '--file-selection' "$HOME/asked" || true; }
dialog_asked_more_than() {
  local asks
  asks=$(dialogs_asked)
  ((asks > $1)) || { echo "the dialog was asked $asks times" && return 1; }
}

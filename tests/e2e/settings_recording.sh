#!/usr/bin/env bash
# The recording card of the settings window's audio section as a host meets it, in English, over the instrument
# test song: MP3 at its lowest and its highest bit rate, WAV and FLAC, each chosen by click, then recorded from the
# bar. The bar's record button is a member of the group of recordings: the group is opened, then its record button
# pressed, and the same again stops it. Each file holds the song's sound and is read by ffprobe as its type, an MP3
# at the bit rate chosen; a FLAC passes `flac -t`. The last choice is kept. Pictures are left in $ZOV_SHOTS.
#   settings_recording.sh PLAYER
set -euo pipefail
player=$1
shots=${ZOV_SHOTS:-$HOME}
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"
# Where recordings go in a home folder without a Music folder.
recordings="$HOME/ZOV Recordings"

# The middles X of the chips that a line of the screen crosses, from X on for W points, in their order, one a line:
# each lies between two edges of a chip's outline, blue while the chip is not chosen and green once it is:
# `chips_on_line X Y W`
chips_on_line() {
  ffmpeg -loglevel error -f x11grab -video_size "$3x1" -i "$DISPLAY+$1,$2" -frames:v 1 -f rawvideo -pix_fmt rgb24 - |
    od -An -tu1 -v -w3 | awk -v x0="$1" '
      function near(r, g, b) { return ($1 - r) ^ 2 < 144 && ($2 - g) ^ 2 < 144 && ($3 - b) ^ 2 < 144 }
      { edge = near(45, 66, 159) || ($2 > 150 && $1 < 80 && $3 < 140) }
      edge && !in_edge { edges[n++] = NR - 1 }
      { in_edge = edge }
      END { for (i = 0; i + 1 < n; i += 2) print x0 + int((edges[i] + edges[i + 1]) / 2) }'
}
# Clicks chip N of the line at Y, from the line's label at X on, and waits until it shows chosen:
# `choose_chip X Y N WHAT`
choose_chip() {
  local chips chip_x chip_y=$2
  mapfile -t chips < <(chips_on_line "$1" "$2" 500)
  ((${#chips[@]} >= $3)) || fail "the line of $4 shows ${#chips[@]} chips: ${chips[*]}"
  chip_x=${chips[$3 - 1]}
  click_at "$chip_x" "$chip_y"
  xdotool mousemove 0 0
  chosen() { centre_of_colour $((chip_x - 20)) $((chip_y - 10)) 40 20 "31 94 74" 40 >/dev/null; }
  await chosen
}
# Chooses a file type on the recording card, the first, second or third of MP3, WAV and FLAC, and for an MP3
# the first or the fourth bit rate of 128, 192, 256 and 320 kbps: `choose TYPE [RATE]`
choose() {
  open_settings_section "Audio output"
  # The card's last line: both lines of chips above it are then in view.
  scroll_to "A 4-minute song" 12 $cards_x 0 700 "${geometry[3]}"
  find_text "$window" "File type" $cards_x 0 700 "${geometry[3]}"
  read -r type_x type_y <<<"$text_at"
  choose_chip "$type_x" "$type_y" "$1" "file types"
  if [ -n "${2:-}" ]; then
    find_text "$window" "MP3 quality" $((type_x - geometry[0] - 60)) $((type_y - geometry[1] + 20)) 200 50
    choose_chip "$type_x" "${text_at#* }" "$2" "MP3 qualities"
  fi
  shot "recording_choice_$1${2:-}.png"
  on_window "$window" key Escape
}

# The bar's group of recordings, the red dot on its right half, opens a row of its members above it, whose first
# is the sound recorder's: a red dot while nothing is recorded, a light square to stop. A click on the group
# closes the row when it is open, and a loaded machine may have left it open or taken a click late: the group is
# clicked until the recorder's button shows, which is then pressed: `press_recorder COLOUR`
group=
shows_recorder() { centre_of_colour $((group_x - 60)) $((group_y - 110)) 50 80 "$1" 10 >/dev/null 2>&1; }
press_recorder() {
  local tries
  if [ -z "$group" ]; then
    click_colour "$window" $((geometry[2] / 2)) -70 0 0 "255 93 115" 20
    group=$clicked_at
    read -r group_x group_y <<<"$group"
    xdotool mousemove 0 0
    sleep 1
  fi
  for tries in 1 2 3 4 5 6; do
    shows_recorder "$1" && break
    click_at $group
    xdotool mousemove 0 0
    sleep 2
  done
  click_colour "$window" $((group_x - geometry[0] - 60)) $((group_y - geometry[1] - 110)) 50 80 "$1" 10
}
# A recording of a few seconds from the start of the song, made from the bar, left in `recorded`: `record EXTENSION`
record() {
  local before extension=$1
  before=$(ls "$recordings" 2>/dev/null || true)
  on_window "$window" key F7
  sleep 0.5
  on_window "$window" key F5
  await is_heard
  press_recorder "255 93 115"
  sleep 3
  press_recorder "210 255 228"
  saved() {
    recorded=$(comm -13 <(echo "$before") <(ls "$recordings" 2>/dev/null) | sed -n 1p)
    [ -n "$recorded" ] || { echo "no new file in $recordings: $(ls "$recordings" 2>&1 | tr '\n' ' ')" && return 1; }
    recorded=$recordings/$recorded
    [[ $recorded == *".$extension" ]] || { echo "the new recording is $recorded" && return 1; }
    ffprobe -v error "$recorded" || { echo "ffprobe cannot read $recorded yet" && return 1; }
  }
  await saved
  saved # once more in this shell, which `await` does not run it in, to keep what it found
}
# What ffprobe finds of a file's first stream and its format: "codec format bit-rate", the stream's bit rate.
probed() {
  ffprobe -v error -select_streams a:0 -show_entries stream=codec_name,bit_rate:format=format_name -of \
    default=nw=1:nk=1 "$1" | paste -sd' ' | awk '{ print $1, $3, $2 }'
}

start_test_song '{"tour_done": true, "language": "English"}'

for rate in "1 128" "4 320"; do
  read -r nth kbps <<<"$rate"
  choose 1 "$nth"
  record mp3
  has_sound "$recorded" >/dev/null || fail "the MP3 at $kbps kbps is silent: $recorded"
  expect "the MP3 chosen at $kbps kbps" "$(probed "$recorded")" "mp3 mp3 ${kbps}000"
done

choose 2
record wav
has_sound "$recorded" >/dev/null || fail "the WAV is silent: $recorded"
read -r codec format _ <<<"$(probed "$recorded")"
[[ $format == wav && $codec == pcm_* ]] || fail "ffprobe reads the WAV as $codec in $format"

choose 3
record flac
has_sound "$recorded" >/dev/null || fail "the FLAC is silent: $recorded"
flac -t -s "$recorded" || fail "flac -t finds the recording damaged: $recorded"
read -r codec format _ <<<"$(probed "$recorded")"
[ "$codec $format" = "flac flac" ] || fail "ffprobe reads the FLAC as $codec in $format"
shot recording_done.png

close_window 'ZOVELTA KARAOKE'
ended "$pid" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"
kept=$(python3 -c "import json; c = json.load(open('$data/config.json')); print(c['rec_wav'], c['rec_flac'], c['rec_kbps'])")
[ "$kept" = "False True 320" ] || fail "config.json keeps rec_wav, rec_flac and rec_kbps as $kept"

#!/usr/bin/env bash
# A singer on the fifth input of the sound device, heard through the player. A steady 1 kHz tone joined to the
# player's capture port 5 moves the meter "อินพุต 5" of the microphone window, and the vocal strip listening to
# that input plays it on the player's outputs; with the compressor and the effects at 0, the strip's level at
# -6 dB lowers the tone 6 dB, and an equaliser point at 1 kHz raised 12 dB raises it about 12 dB. A reverb typed
# as 35 in its row is stored as 35 % and shows so again after a restart. With Auto-Tune on, the strip's pitch
# display names the note it hears and its cents: a voice's 300 Hz is D4 and 37 cents, and 440 Hz, taking its
# place, A4 and none. The window is opened through the main menu, in Thai, whose entries are found by what they
# show; its meters and rows are found where the player lists them, and read as they show.
#   microphone.sh PLAYER
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"
mkdir -p "$data"

# The vocal strip, on, listening to input 5, at LEVEL dB, its lower middle point at 1 kHz raised EQ dB, with no
# compressor, gate, reverb, chorus or echo, and Auto-Tune on when TUNE is 1; the instrument strip off:
# `strips LEVEL EQ [TUNE]`. The order is the stored one of a strip's values.
strips() {
  echo "[[1, $1, 0, 4, -80, 0, $2, 0, 0, 0, 0, 0.6, 0, 0, 0.3, 0.3, ${3:-0}, 0, 1, 0.35, 1, 110, 1000, 3200, 9000, 1, 1, 0],
         [0, 0, 0, 1, -80, 0, 0, 0, 0, 0.2, 0.15, 0.6, 0.1, 0, 0.3, 0.3, 0, 0, 1, 0.35, 1, 110, 420, 3200, 9000, 1, 1, 0]]"
}
start_player() {
  echo "{\"tour_done\": true, \"language\": \"Thai\", \"audio_steady\": 2, \"lowspec\": true,
         \"mic\": {\"feature\": true, \"enabled\": true, \"start_on\": [true, false], \"strips\": $(strips "$@")}}" \
    >"$data/config.json"
  "$player" &
  own $!
  await_window
}
start_again() {
  "$player" &
  own $!
  await_window
}
stop_player() {
  close_window 'ZOVELTA KARAOKE'
  ended "${owned[-1]}" "the player"
  [ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"
}

# A tone held for ten seconds a beat, at a twentieth of full scale: room above it for 12 dB more.
jack_metro -n singer -f 1000 -A 0.05 -b 6 -D 9990 -a 0.1 -d 0.1 &>/dev/null &
own $!
joined() { tone_joined singer 5; }

# The level in dB of the 1 kHz band of two seconds of output 1; a recording without the tone was taken while the
# input was still opening, or while a loaded machine held the sound server up, and is taken again.
band_db() {
  ffmpeg -loglevel error -i "$1" -af "bandpass=f=1000:width_type=q:w=6,astats=metadata=1,\
ametadata=print:key=lavfi.astats.Overall.RMS_level:file=-" -f null - |
    sed -n 's/^lavfi.astats.Overall.RMS_level=//p' | tail -1
}
heard() {
  local port level
  port=$(jack_ports -c system:playback_1 | awk 'NR == 2 && /^ / { print $1 }')
  [ -n "$port" ] || { echo "nothing plays into system:playback_1" && return 1; }
  timeout 20 jack_rec -f "$HOME/$1.wav" -d 2 "$port" >/dev/null || { echo "$port could not be recorded" && return 1; }
  level=$(band_db "$HOME/$1.wav")
  echo "$level" >"$HOME/$1.db"
  awk -v l="$level" 'BEGIN { exit !(l != "" && l != "-inf" && l > -60) }' || { echo "1 kHz at ${level:-nothing} dB" && return 1; }
}

# The microphone window, from the sound group of the main menu.
open_mic_window() {
  pick_from_menu "$window" 40 70 "เสียงและมิกเซอร์" "ตั้งค่าไมค์…"
  local wx wy ww wh
  read -r wx wy ww wh <<<"$(geometry_of "$window")"
  xdotool mousemove --sync $((wx + ww / 2)) $((wy + wh - 10))
}
# The meters of the first eight inputs, as one letter each, left to right: "o" dark, "L" lit. Each meter is
# found where the player lists it, by its hover text; it is lit where some of it shows in the level's colours.
meters() {
  local x y
  listed "ระดับสัญญานที่เข้าช่องนี้" tooltip >"$HOME/meters.txt" || { cat "$HOME/meters.txt" && return 1; }
  read -r x y < <(window_inside)
  python3 -c '
import subprocess, sys
x0, y0 = int(sys.argv[1]), int(sys.argv[2])
bars = []
for line in open(sys.argv[3], encoding="utf-8"):
    left, top, right, bottom = (int(v) for v in line.split("\t")[1:5])
    bars.append((top, left, right, bottom))
bars.sort()
if len(bars) < 8:
    sys.exit(f"{len(bars)} meters are listed")
bars = bars[:8]
left, top = min(bar[1] for bar in bars), min(bar[0] for bar in bars)
width, height = max(bar[2] for bar in bars) - left, max(bar[3] for bar in bars) - top
screen = subprocess.run(["ffmpeg", "-loglevel", "error", "-f", "x11grab", "-video_size", f"{width}x{height}",
                         "-i", f"{sys.argv[4]}+{x0 + left},{y0 + top}", "-frames:v", "1", "-f", "rawvideo",
                         "-pix_fmt", "rgb24", "-"], capture_output=True, check=True).stdout
def lit(bar):
    # Green, yellow or red: neither the dark ground nor the light name over it.
    count = 0
    for y in range(bar[0] - top, bar[3] - top):
        for x in range(bar[1] - left, bar[2] - left):
            r, g, b = screen[3 * (y * width + x):3 * (y * width + x) + 3]
            count += max(r, g, b) > 150 and min(r, g, b) < 110
    return count >= 8
print("".join("L" if lit(bar) else "o" for bar in bars))' "$x" "$y" "$HOME/meters.txt" "$DISPLAY"
}
meter_five_lit() {
  local seen
  seen=$(meters) || { echo "$seen" && return 1; }
  [ "$seen" = ooooLooo ] || { echo "the first eight meters show $seen" && return 1; }
}
# The vocal strip's reverb row, found where the player lists it: the strips turned eight turns of the wheel down
# under the vocal strip's name, and the row named "รีเวอร์บ" (`find_reverb`, which leaves the name's middle in
# `reverb`), and the row as it shows: `reverb_row FILE`. The instrument strip beside it has the same rows, and
# lists them after the vocal strip's.
find_reverb() {
  local x y
  widget_at "ไมค์ร้อง" 0 --kind text
  read -r x y <<<"$widget"
  # The strips scroll under the window's head, and a row out of view is not listed: a wheel step at a time until
  # the vocal strip's is (the other strip's, shorter, may come first), then one more, so that its box stands whole
  # in view.
  local steps=0
  until vocal_reverb "$x"; do
    ((++steps <= 30)) || fail "the vocal strip's reverb row did not come into view"
    xdotool mousemove --sync "$x" $((y + 100)) click 5
    sleep 0.3
  done
  xdotool mousemove --sync "$x" $((y + 100)) click 5
  sleep 0.5
  read -r wx wy ww wh <<<"$(geometry_of "$window")"
  xdotool mousemove --sync $((wx + ww / 2)) $((wy + wh - 10))
  local deadline=$((SECONDS + patience))
  until vocal_reverb "$x"; do
    ((SECONDS < deadline)) || fail "the vocal strip's reverb row left the view"
    sleep 0.2
  done
}
# Whether a reverb row stands in view below the vocal strip's name, at X: it is left in `reverb`.
vocal_reverb() {
  local nth found rx
  for nth in 0 1; do
    found=$(steady_widget "รีเวอร์บ" "$nth" --kind text) || continue
    read -r rx _ <<<"$found"
    ((rx < $1 + 200)) && reverb=$found && return 0
  done
  return 1
}
reverb_row() {
  local x y
  read -r x y <<<"$reverb"
  sleep 1
  ffmpeg -loglevel error -f x11grab -video_size 300x24 -i "$DISPLAY+$((x - 40)),$((y - 12))" -frames:v 1 \
    -f rawvideo -pix_fmt rgb24 -y "$1"
}
# Whether the reverb row shows PERCENT % in its box, right of its slider, read with the pointer away from it:
# `reverb_shows PERCENT`
reverb_shows() {
  local wx wy ww wh x y seen
  read -r wx wy ww wh <<<"$(geometry_of "$window")"
  read -r x y <<<"$reverb"
  xdotool mousemove $((wx + ww / 2)) $((wy + wh - 10)) # not over the box, which its hover text would cover
  seen=$(lines_in "$window" $((x - wx + 150)) $((y - wy - 13)) 250 26)
  grep -qE "^$1 ?%?$" <<<"$seen" || { echo "the reverb row shows: $(tr '\n' '|' <<<"$seen")" && return 1; }
}

levels=()
start_player 0 0
open_mic_window
meters >/dev/null 2>&1 || await meters
seen=$(meters)
[ "$seen" = oooooooo ] || fail "before the tone, the first eight meters show $seen"
await joined
await meter_five_lit
await heard "strip"
levels+=("$(cat "$HOME/strip.db")")

# 35 typed in the reverb row's box, found by the 0 % it shows.
find_reverb
reverb_row "$HOME/reverb-before.raw"
read -r wx wy _ <<<"$(geometry_of "$window")"
read -r x y <<<"$reverb"
find_text "$window" "0%" $((x - wx + 150)) $((y - wy - 13)) 250 26
on_window "$window" mousemove --sync $text_at click 1
sleep 0.5
xdotool key ctrl+a type 35
xdotool key Return
sleep 1
reverb_row "$HOME/reverb-typed.raw"
! cmp -s "$HOME/reverb-before.raw" "$HOME/reverb-typed.raw" || fail "the reverb row shows the same after 35 was typed"
await reverb_shows 35
stop_player
stored=$(python3 -c "import json; print(round(json.load(open('$data/config.json'))['mic']['strips'][0][10], 4))")
expect "the vocal strip's stored reverb after 35 was typed" "$stored" 0.35
start_again
open_mic_window
await meters
find_reverb
await reverb_shows 35
stop_player

for case in "-6 0" "0 12"; do
  read -r level eq <<<"$case"
  start_player "$level" "$eq"
  await joined
  await heard "strip"
  levels+=("$(cat "$HOME/strip.db")")
  stop_player
done
echo "the tone flat, at level -6 dB and with +12 dB at 1 kHz: ${levels[*]} dB"
for case in "1 -6 level" "2 12 equaliser"; do
  read -r index gain what <<<"$case"
  awk -v b="${levels[0]}" -v a="${levels[index]}" -v g="$gain" 'BEGIN { d = a - b - g; exit !(d <= 1 && d >= -1) }' ||
    fail "the vocal strip's $what at $gain dB gives the tone ${levels[index]} dB against ${levels[0]} dB flat"
done

# Auto-Tune on, and a voice of 300 Hz on input 5 in place of the tone; then one of 440 Hz in its place. The pitch
# display stands at the foot of the vocal strip, below the pull speed and strength rows: the strips turned down
# to their end under the strip's name, it is read in the strip's column below the speed row. The heard note and
# its cents read as Latin letters among the Thai.
jack_metro -n low_voice -f 300 -A 0.05 -b 6 -D 9990 -a 0.1 -d 0.1 &>/dev/null &
low_voice=$!
own $low_voice
jack_metro -n high_voice -f 440 -A 0.05 -b 6 -D 9990 -a 0.1 -d 0.1 &>/dev/null &
own $!
start_player 0 0 1
open_mic_window
widget_at "ไมค์ร้อง" 0 --kind text
read -r x y <<<"$widget"
xdotool mousemove --sync "$x" $((y + 100))
for _ in $(seq 30); do
  xdotool click 5
  sleep 0.1
done
read -r wx wy ww wh <<<"$(geometry_of "$window")"
xdotool mousemove --sync $((wx + ww / 2)) $((wy + wh - 10))
widget_at "ความเร็วดึง" 0 --kind text
read -r speed_x speed_y <<<"$widget"
# The pitch display names NOTE as heard, with CENTS give or take 3: `shows_heard NOTE CENTS`. The line as read is
# left in $HOME/heard_note.txt.
shows_heard() {
  local read line cents
  read=$(lines_in "$window" $((speed_x - wx - 60)) $((speed_y - wy + 30)) 340 60 | sed 's/O/0/g')
  line=$(grep -m1 -E "$1 ?\\(" <<<"$read") || { echo "no note $1 is read below the speed row: $read" && return 1; }
  cents=$(sed -E "s/.*$1 ?\\(([+-]?[0-9]+).*/\\1/; t; s/.*//" <<<"$line")
  [ -n "$cents" ] && ((${cents#+} >= $2 - 3 && ${cents#+} <= $2 + 3)) ||
    { echo "the pitch display reads \"$line\"" && return 1; }
  echo "$line" >"$HOME/heard_note.txt"
}
voice_joined() { tone_joined "$1" 5; }
await voice_joined low_voice
await shows_heard D4 37
echo "a voice of 300 Hz: $(cat "$HOME/heard_note.txt")"
shot heard_note.png
# The low voice ends, wherever it was joined: the player may have named its ports anew since.
kill "$low_voice"
wait "$low_voice" 2>/dev/null || true
await voice_joined high_voice
await shows_heard A4 0
echo "a voice of 440 Hz: $(cat "$HOME/heard_note.txt")"
stop_player

#!/usr/bin/env bash
# The live stems window, opened from the main menu on a song whose recorded guitar stands in for its MIDI
# guitar: switching the live sound off brings the MIDI guitar back, the original-vocal switch silences both of
# the singer's layers, and in another key the MIDI guitar takes the part over. The guitar's own effects window,
# opened from its strip, changes how it sounds. The song's tones (stem-songs of the bench) tell in a recording what plays.
#   stems.sh PLAYER BENCH
set -euo pipefail
player=$1 bench=$2
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

"$bench" stem-songs Songs >/dev/null
mkdir -p "$data"
echo '{"language": "Thai", "mic": {"feature": true}}' >"$data/config.json"
"$player" "$HOME/Songs/LIVE1.zov" &
pid=$!
own $pid
await_window
await is_heard
on_window "$window" key Escape # the first run's tour
read -r wx wy ww wh <<<"$(geometry_of "$window")"

pick_from_menu "$window" 40 70 "เสียงและมิกเซอร์" "เสียงสด (สเต็ม)…"
xdotool mousemove --sync $((wx + ww / 2)) $((wy + wh - 10))

# The lit switches of the stems window, top to bottom: the middle of each run of their green down one column.
left=$((wx + ww - 460 + 20))
read -r _ screen_height < <(xdotool getdisplaygeometry)
lit_rows() {
  ffmpeg -loglevel error -f x11grab -video_size "1x$((screen_height - wy))" -i "$DISPLAY+$left,$wy" -frames:v 1 -f rawvideo \
    -pix_fmt rgb24 - | od -An -tu1 -v -w3 |
    awk -v y0="$wy" 'function near(a, b) { return a - b <= 10 && b - a <= 10 }
      { lit = near($1, 29) && near($2, 92) && near($3, 68) }
      lit && !run { run = 1; from = NR } !lit && run { run = 0; if (NR - from > 10) printf "%d ", y0 + (from + NR) / 2 - 1 }'
}
three_lit() { read -ra rows <<<"$(lit_rows)"; ((${#rows[@]} >= 3)) || { echo "lit: ${rows[*]:-none}" && return 1; }; }
await three_lit
read -ra rows <<<"$(lit_rows)"
live=${rows[0]} vocal=${rows[1]}

# Two seconds of the player's output; each of the recordings below holds a tone, so one that is silent was taken while a loaded
# machine held the sound server up, or after the song ended on one, and is taken again, with the song played
# again if it ended.
record() {
  local port try
  for try in 1 2 3; do
    port=$(jack_ports -c system:playback_1 | awk 'NR == 2 && /^ / { print $1 }') || true
    timeout 20 jack_rec -f "$HOME/$1.wav" -d 2 "$port" >/dev/null || true
    has_sound "$HOME/$1.wav" >/dev/null && return
    on_window "$window" key F5
    sleep 1
  done
  fail "nothing was heard for $1"
}
# The level in dB of a narrow band around HZ in a recording.
band_db() {
  ffmpeg -loglevel error -i "$HOME/$1.wav" -af "bandpass=f=$2:width_type=h:w=30,bandpass=f=$2:width_type=h:w=30,\
astats=metadata=1:reset=0,ametadata=print:key=lavfi.astats.Overall.RMS_level:file=-" -f null - |
    sed -n 's/^lavfi.astats.Overall.RMS_level=//p' | tail -1
}
# Whether band HZ of the first recording is louder than LEVEL dB: `louder REC HZ LEVEL`.
louder() { awk -v a="$(band_db "$1" "$2")" -v b="$3" 'BEGIN { exit !(a != "-inf" && a > b) }'; }
# Whether band HZ went up by at least DB from one recording to the next (down, for a negative DB):
#   moved FROM TO HZ DB
moved() {
  awk -v a="$(band_db "$1" "$3")" -v b="$(band_db "$2" "$3")" -v d="$4" '
    BEGIN { if (a == "-inf") a = -150; if (b == "-inf") b = -150; exit !(d > 0 ? b - a >= d : b - a <= d) }'
}
says() { echo "$1: 220 Hz $(band_db "$1" 220), 990 Hz $(band_db "$1" 990), 2530 Hz $(band_db "$1" 2530), 3190 Hz $(band_db "$1" 3190)"; }

record live
says live
louder live 990 -45 || fail "the recorded guitar is not heard"
louder live 2530 -45 && louder live 3190 -45 || fail "the singer's layers are not heard"

click_at "$left" "$live"
sleep 1
record midi
says midi
moved live midi 220 20 || fail "the live sound's switch did not bring the MIDI guitar back"
moved live midi 990 -20 || fail "the recorded guitar still plays with the live sound off"

click_at "$left" "$live"
sleep 1
click_at "$left" "$vocal"
sleep 1
record karaoke
says karaoke
moved live karaoke 2530 -30 && moved live karaoke 3190 -30 || fail "the original vocal did not go for both layers"
moved live karaoke 990 -10 && fail "the recorded guitar went with the vocal"

# In another key the recording stops and the MIDI guitar plays the part, a semitone up.
on_window "$window" key Insert
sleep 1
record key
echo "key: 233 Hz $(band_db key 233), 990 Hz $(band_db key 990)"
moved karaoke key 990 -15 || fail "the recorded guitar plays on in another key"
moved karaoke key 233 20 || fail "the MIDI guitar did not take the part over in another key"

# The recorded guitar's effects window, from its strip in the mixer: its own voicing puts an amp before it, whose
# drive gives the pure tone a third harmonic.
on_window "$window" key Delete
on_window "$window" key ctrl+Up
sleep 1
record clean
# The first recorded stem's name box: the first row of the window with a run of its colour about a strip wide
# that four rows further down is as wide again, as a filled box is and the frame of the title row's
# recorded-guitar switch, in the same colour, is not.
name_box() {
  ffmpeg -loglevel error -f x11grab -video_size "${ww}x$((screen_height - wy))" -i "$DISPLAY+$wx,$wy" -frames:v 1 \
    -f rawvideo -pix_fmt rgb24 - | od -An -tu1 -v -w3 |
    awk -v w="$ww" -v x0="$wx" -v y0="$wy" '
      found { next }
      { i = NR - 1; x = i % w; on = $1 == 253 && $2 == 186 && $3 == 116 }
      on { if (!run) start = x; run++ }
      (!on || x == w - 1) && run {
        y = int(i / w)
        if (run >= 40 && run <= 160) {
          seen[y, start] = run
          if (seen[y - 4, start] == run) { print x0 + start, y0 + y - 4, run; found = 1 }
        }
        run = 0
      }
      END { exit !found }'
}
await name_box
read -r box_left box_top box_width <<<"$(name_box)"
half=$(((box_width + 8 - 11) / 2))
click_at $((box_left + half + 3 + half / 2)) $((box_top + 88))
xdotool mousemove 0 0 # the strip's button would show its tooltip over the window it opened
sleep 1
find_text "$window" "ใส่เอฟเฟกต์ประจำช่อง" 0 0 "$ww" $((wh / 2)) # in the window's upper half
click_at $text_at
sleep 1
record amped
echo "clean: 2970 Hz $(band_db clean 2970); amped: 2970 Hz $(band_db amped 2970)"
moved clean amped 2970 15 || fail "the guitar's voicing did not change how it sounds"

close_window 'ZOVELTA KARAOKE'
ended $pid "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

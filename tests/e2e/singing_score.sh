#!/usr/bin/env bash
# A singer scored through the real microphone: a studio song without a melody channel, whose lead voice holds
# A4 for 20 s, sung into the player's first capture port by a steady tone. The player finds the notes in the
# voice itself and scores the tone against them; the banner at the song's end shows the score and its stars.
# A4 and the octave above earn 100 and five stars, a tone a semitone and a half sharp 76 and three, a tritone off
# 40 and one. The last two cannot come from the drawn score a song without notes gets (80 to 100).
# Then a spoken voice as the lead, sung into the microphone by that voice itself in time with the song, and by the
# same voice a tritone higher: the notes that the player finds in the voice are the voice's own, so the first
# earns far more than the second, whose low score cannot come from the drawn one.
#   singing_score.sh PLAYER BENCH FONT_FOLDER VOICE_INTO_JACK
set -euo pipefail
player=$1 bench=$2 fonts=$3 voice_into_jack=$4
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

"$bench" stem-songs Songs >/dev/null
mkdir -p "$data"
# Already as steady as the player makes its sound by itself: on a loaded machine it would otherwise open its output
# again, which ends the song.
echo '{"tour_done": true, "score_enabled": true, "audio_steady": 2, "lowspec": true,
       "mic": {"feature": true, "enabled": true, "start_on": [true, false]}}' >"$data/config.json"
"$player" "$HOME/Songs/HELD1.zovs" &
own $!
await_window
on_window "$window" key F7 # the song began before the tone was there to sing it
read -r wx wy ww wh <<<"$(geometry_of "$window")"

# The digits of the banner's font, white on black, one picture each: what the screen's digits are read against.
for digit in 0 1 2 3 4 5 6 7 8 9; do
  ffmpeg -loglevel error -f lavfi -i color=black:s=300x300 -frames:v 1 -vf \
    "drawtext=fontfile=$fonts/trirong/Trirong_700Bold.ttf:text=$digit:fontsize=200:fontcolor=white:x=50:y=30" \
    -f rawvideo -pix_fmt gray "$HOME/digit-$digit.raw" || fail "the digit $digit could not be drawn"
done

# What the banner shows, as "SCORE STARS": the gold number read digit by digit against the font's own digits,
# and the gold stars below it counted. Each digit is its own run of columns; it and each template are cut to their
# ink and sampled on one grid, and the nearest template names it.
banner() {
  local x=$((wx + ww / 5)) y=$((wy + wh / 5)) w=$((ww * 3 / 5)) h=$((wh * 3 / 5))
  ffmpeg -loglevel error -f x11grab -video_size "${w}x$h" -i "$DISPLAY+$x,$y" -frames:v 1 -f rawvideo \
    -pix_fmt rgb24 - | python3 -c '
import sys
width, height, digits = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3:]
screen = sys.stdin.buffer.read()
def pixels_near(colour, rows):
    r, g, b = colour
    return {(x, y) for y in rows for x in range(0, width, 2)
            if abs(screen[3 * (y * width + x)] - r) <= 4 and abs(screen[3 * (y * width + x) + 1] - g) <= 4
            and abs(screen[3 * (y * width + x) + 2] - b) <= 4}
number = pixels_near((255, 210, 63), range(0, height, 2))
if len(number) < 200:
    sys.exit(f"no score is shown ({len(number)} of its pixels)")
# The score stands a fifth of this part of the window high; the lyrics, in the same gold, far less.
top, bottom = min(y for _, y in number), max(y for _, y in number)
if bottom - top < height / 5:
    sys.exit(f"no score is shown, only gold {bottom - top} points high")
# A star is a blob of gold columns, each with gold from top to bottom of a good part of it; the edges of the
# lyrics wipe, in a gold near the stars, are thin.
star_pixels = pixels_near((255, 200, 50), range(bottom + 1, height, 3))
star_columns = {}
for x, _ in star_pixels:
    star_columns[x] = star_columns.get(x, 0) + 1
stars = sorted(x for x, n in star_columns.items() if n >= 3)
blobs = []
for x in stars:
    if blobs and x - blobs[-1][-1] <= 12:
        blobs[-1].append(x)
    else:
        blobs.append([x])
star_count = sum(1 for blob in blobs if blob[-1] - blob[0] >= height / 20)

def runs(columns):
    found, start, last = [], None, None
    for x in sorted(columns):
        if start is None or x - last > 4:
            if start is not None: found.append((start, last))
            start = x
        last = x
    if start is not None: found.append((start, last))
    return found

def grid(ink, cols=12, rows=18):
    xs, ys = [x for x, _ in ink], [y for _, y in ink]
    x0, y0, w, h = min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1
    cells = [0.0] * (cols * rows)
    for x, y in ink:
        cells[min(rows - 1, (y - y0) * rows // h) * cols + min(cols - 1, (x - x0) * cols // w)] += 1
    top = max(cells) or 1
    return [c / top for c in cells], w / h

templates = []
for path in digits:
    raw = open(path, "rb").read()
    templates.append(grid({(i % 300, i // 300) for i, v in enumerate(raw) if v > 128 and i % 2 == 0}))

read = ""
for left, right in runs({x for x, _ in number}):
    cells, aspect = grid({(x, y) for x, y in number if left <= x <= right})
    def distance(template):
        return sum(abs(a - b) for a, b in zip(cells, template[0])) + 20 * abs(aspect - template[1])
    read += str(min(range(10), key=lambda d: distance(templates[d])))
print(read, star_count)' "$w" "$h" "$HOME"/digit-{0,1,2,3,4,5,6,7,8,9}.raw
}
# Once the banner's first star is out; it has counted up to its score a little later.
star_out() {
  local seen
  seen=$(banner) || { echo "$seen" && return 1; }
  [[ $seen != *" 0" ]] || { echo "the banner shows ${seen% *} and no star yet" && return 1; }
}

banner_gone() {
  local seen
  ! seen=$(banner 2>&1) || [[ $seen == *" 0" ]] || { echo "the banner still shows $seen" && return 1; }
}

for case in "440 100 5" "880 100 5" "479.8 76 3" "311.1 40 1"; do
  read -r hertz score stars <<<"$case"
  # Six beats a minute of 9.99 s each, with short slopes: a tone held for the whole song.
  jack_metro -n "voice${hertz/./_}" -f "$hertz" -b 6 -D 9990 -a 0.1 -d 0.1 &>/dev/null &
  tone=$!
  own $tone
  await tone_joined "voice${hertz/./_}" 1
  on_window "$window" key F5 # sings the song again; the last one's banner goes with what was sung then
  await banner_gone
  await star_out
  # It counts up to its score and stars, never past them: read it until it shows them or goes, however slowly
  # a loaded machine lets it be read.
  seen=
  until [[ $seen == "$score $stars" ]]; do
    now=$(banner) || fail "the banner went before it showed $score $stars; it last showed ${seen:-nothing}"
    seen=$now
  done
  kill "$tone"
  wait "$tone" 2>/dev/null || true
done

close_window 'ZOVELTA KARAOKE'
ended "${owned[0]}" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

python3 "$e2e_folder/spoken_voice.py" spoken.wav
"$bench" stem-songs Songs spoken.wav >/dev/null
server_rate=$(timeout 10 jack_samplerate) || fail "the sound server told no rate"
ffmpeg -loglevel error -y -i spoken.wav -ac 1 -ar "$server_rate" -f f32le voice.f32
ffmpeg -loglevel error -y -i spoken.wav -af rubberband=pitch=1.414214 -ac 1 -ar "$server_rate" -f f32le tritone.f32

rm -f "$data/session.json" # the last run was closed mid-song: no offer to take its show back
"$player" "$HOME/Songs/SPOKEN1.zovs" &
spoken_player=$!
own $spoken_player
await_window
on_window "$window" key F7
read -r wx wy ww wh <<<"$(geometry_of "$window")"
# The player's first capture port, found afresh each time: the player names its ports anew when it opens its
# input again.
capture_port() {
  grep -m1 -E '^zovelta-karaoke:in[0-9]*_1$' < <(jack_ports) || { echo "the player has no capture port 1" && return 1; }
}
main_output() { jack_ports -c system:playback_1 | sed -n '2s/^ *//p' | grep . || { echo "nothing plays on output 1" && return 1; }; }
await main_output

# Leaves in `sung` the score of the voice VOICE.f32 sung in time with the song: `sing VOICE`
sing() {
  singer_name=singer_$1
  "$voice_into_jack" "$singer_name" "$1.f32" 90 &
  local singer=$!
  own $singer
  singer_ports() { grep -q "^$singer_name:out" < <(jack_ports) || { echo "no port of the singer yet" && return 1; }; }
  await singer_ports
  await capture_port
  # Each port is looked up again when a join fails: a loaded player may open its output or input again between.
  heard_by_singer() { timeout 10 jack_connect "$(main_output)" "$singer_name:in"; }
  await heard_by_singer
  into_capture() { timeout 10 jack_connect "$singer_name:out" "$(capture_port)"; }
  await into_capture
  on_window "$window" key F5
  await banner_gone
  await star_out
  # The first star comes out 1.2 s into the banner and the score has counted up 0.4 s later; the banner goes at
  # 9 s. A busy machine takes seconds over each look, so the next look comes soon after the one that saw the star.
  sleep 0.5
  seen=$(banner) || fail "the banner went before it could be read: $seen"
  kill "$singer" 2>/dev/null || true
  wait "$singer" 2>/dev/null || true
  sung=${seen% *}
}
sing voice
own_score=$sung
sing tritone
tritone_score=$sung
echo "the spoken voice scores $own_score sung by itself, $tritone_score a tritone higher"
((own_score >= 60)) || fail "the voice sung by itself scores only $own_score"
((tritone_score <= 55 && own_score - tritone_score >= 15)) ||
  fail "a tritone off scores $tritone_score against the voice's own $own_score"

close_window 'ZOVELTA KARAOKE'
ended "$spoken_player" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

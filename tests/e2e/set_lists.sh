#!/usr/bin/env bash
# A singer's night as a host prepares it: a set list built in its window with Enter, a key raised twice and a
# tempo lowered once, loaded while nothing plays, show mode with its banner and its way out, the medley's
# standard fill heard on its own, and the lists found in the settings after closing.
#   set_lists.sh PLAYER
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
mkdir -p "$data"

# The list for tonight's singer is made, still empty; the medley is custom, with the standard fill locked in.
cat >"$data/config.json" <<'JSON'
{"tour_done": true, "setlists": [{"name": "งานวัด", "items": []}],
 "medley_detail": true, "medley_lock_speed": true, "medley_speed_bpm": 110, "medley_lock_key": true,
 "medley_key": 2, "medley_lock_fill": true, "medley_fill": 1}
JSON

"$player" &
own $!
await_window
query() { sqlite3 -readonly -cmd '.timeout 5000' "$data/songs.dat" "$1"; }
has_test_songs() { answers 8 "select count(*) from songs where uid glob 'ZOVTEST[1-8]'"; }
await has_test_songs
read -ra g <<<"$(geometry_of "$window")"
# Somewhere on the stage, clear of every window, where a click leaves any text field.
stage=($((g[0] + g[2] - 150)) $((g[1] + g[3] / 2)))
green="46 213 115"
gold="227 184 92"

# The medley's window, from the songs and queue submenu of the screen's menu, whose entries stand where its
# layout puts them while no song is loaded. The pointer moves on only once each menu shows: a busy player that
# drew a frame late would open a menu where the pointer had gone by then.
menu_panel="22 27 51"
menu_shown() { centre_of_colour $((g[0] + 70)) $((g[1] + 60)) 200 100 "$menu_panel" 10000; }
submenu_shown() { centre_of_colour $((g[0] + 520)) $((g[1] + 236)) 90 30 "$menu_panel" 1500; }
xdotool mousemove $((g[0] + 60)) $((g[1] + 40)) click 3
await menu_shown
xdotool mousemove $((g[0] + 130)) $((g[1] + 178))
await submenu_shown
xdotool mousemove $((g[0] + 420)) $((g[1] + 178))
sleep 0.3
xdotool mousemove $((g[0] + 420)) $((g[1] + 207)) click 1
medley_open() { centre_of_colour "${g[0]}" "${g[1]}" 620 480 "$gold" 20; }
await medley_open
xdotool mousemove $((g[0] + 300)) $((g[1] + 300))
for _ in 1 2 3 4 5 6 7 8; do xdotool click 5; done
sleep 1

# "Listen" stands right of the chosen fill, the lowest green chip in view.
listen_button() {
  ffmpeg -loglevel error -f x11grab -video_size 600x440 -i "$DISPLAY+${g[0]},${g[1]}" -frames:v 1 -f rawvideo \
    -pix_fmt rgb24 - | python3 -c '
import sys
w, h, x0, y0 = 600, 440, int(sys.argv[1]), int(sys.argv[2])
data = sys.stdin.buffer.read()
near = lambda i: abs(data[i] - 46) <= 12 and abs(data[i + 1] - 213) <= 12 and abs(data[i + 2] - 115) <= 12
rows = {}
for y in range(h):
    xs = [x for x in range(w) if near(3 * (y * w + x))]
    if len(xs) > 40:
        rows[y] = (min(xs), max(xs))
if not rows:
    sys.exit("no green chip in view")
low = max(rows)
print(x0 + rows[low][1] + 24, y0 + low - 12)
' "${g[0]}" "${g[1]}"
}
read -r lx ly <<<"$(listen_button)"
# Each hit starts with a jump of loudness; hits close together, or on one beat, sound as one. The last comes
# 3.5 beats at 110 bpm after the first. The recording is long enough for a busy player that takes its time over
# the click; a player still reading its drums has none to play yet, and is asked again. The port is looked up each
# time, since a player that stutters opens its output again with new ports.
fill_heard() {
  local port
  port=$(jack_ports -c system:playback_1 | awk 'NR == 2 && /^ / { print $1 }')
  [ -n "$port" ] || { echo "nothing plays into system:playback_1" && return 1; }
  timeout 30 jack_rec -f "$HOME/fill.wav" -d 8 "$port" >/dev/null &
  local recorder=$!
  sleep 0.5
  # Asked again, the button is clicked where the pointer rests, as a host would.
  click_at "$lx" "$ly"
  wait "$recorder" || fail "the fill could not be recorded"
  python3 - "$HOME/fill.wav" <<'PY'
import array, sys, wave
with wave.open(sys.argv[1]) as f:
    channels, rate = f.getnchannels(), f.getframerate()
    samples = array.array("h" if f.getsampwidth() == 2 else "i", f.readframes(f.getnframes()))
step = rate // 200  # 5 ms
scale = float(1 << (8 * f.getsampwidth() - 1))
levels = []
for start in range(0, len(samples) // channels - step, step):
    block = samples[start * channels:(start + step) * channels]
    levels.append(max(abs(s) for s in block) / scale)
onsets = []
for i in range(4, len(levels)):
    before = max(levels[i - 4:i])
    if levels[i] > 0.02 and levels[i] > 2.5 * before and (not onsets or i - onsets[-1] > 12):
        onsets.append(i)
times = [i * step / rate for i in onsets]
print("onsets:", " ".join(f"{t:.3f}" for t in times))
if len(times) < 8 or abs((times[-1] - times[0]) - 3.5 * 60 / 110) > 0.05:
    sys.exit(f"the last hit came {times[-1] - times[0] if times else 0:.3f} s after the first")
PY
}
heard=
for _ in 1 2 3 4; do
  fill_heard && heard=yes && break
  sleep 3
done
[ -n "$heard" ] || fail "the fill was not heard as it should be"

# Show mode closes the medley's window.
click_at "${stage[@]}"
on_window "$window" key ctrl+shift+p
sleep 1
medley_closed() { ! medley_open 2>/dev/null; }
await medley_closed
on_window "$window" key ctrl+shift+p
# Show mode's banner at the top centre: the set list opens only once it has gone.
banner() { centre_of_colour "${g[0]}" "${g[1]}" "${g[2]}" 70 "$green" 60; }
gone() { ! banner 2>/dev/null; }
await gone


# The set list's window, and its search field below the gold heading. The rest of its controls stand where
# the window's layout puts them, from that heading.
on_window "$window" key ctrl+p
heading() { centre_of_colour "${g[0]}" "${g[1]}" 760 500 "$gold" 20; }
await heading
read -r gx gy <<<"$(heading)"
type_code() {
  click_at "$gx" $((gy + 26))
  xdotool type --delay 60 "$1"
}
hits_shown() { centre_of_colour "${g[0]}" $((gy + 44)) 300 30 "255 176 59" 10; }
type_code ZOVTEST5
await hits_shown
click_at $((gx + 150)) $((gy + 57)) # the first hit, whose key and tempo then show
sleep 0.5
click_at $((gx + 28)) $((gy + 84)) # the key, up
sleep 0.3
click_at $((gx + 28)) $((gy + 84))
sleep 0.3
click_at $((gx + 130)) $((gy + 84)) # the tempo, down
sleep 0.3
type_code ""
xdotool key Return
for code in ZOVTEST1 ZOVTEST2; do
  type_code "$code"
  await hits_shown
  xdotool key Return
done
# The list's green button, below the entries.
xdotool mousemove $((gx + 200)) $((gy + 60))
for _ in 1 2 3 4 5 6 7 8; do xdotool click 5; done
click_colour "$window" 0 0 760 500 "$green" 60
sung_as_booked() {
  python3 - "$data/session.json" <<'PY'
import json, sys
try:
    show = json.load(open(sys.argv[1]))
except (OSError, ValueError) as error:
    sys.exit(f"no show yet: {error}")
seen = (show["song"] and show["song"]["uid"], show["key"], show["speed"], show["playing"],
        [song["uid"] for song in show["queue"]])
if seen != ("ZOVTEST5", 2, 0.95, True, ["ZOVTEST1", "ZOVTEST2"]):
    sys.exit(f"the show holds {seen}")
PY
}
await sung_as_booked
await is_heard

# Show mode: its banner at the top centre, and one click on its button ends it.
click_at "${stage[@]}"
on_window "$window" key ctrl+shift+p
await banner
read -r bx by <<<"$(banner)"
((bx - (g[0] + g[2] / 2) <= 3 && (g[0] + g[2] / 2) - bx <= 3)) || fail "the banner stands at $bx, not at the centre"
click_at $((bx + 108)) "$by" # its unlock button, at its right end
await gone

close_window 'ZOVELTA KARAOKE'
ended $! "the player"
python3 - "$data/config.json" <<'PY' || fail "the settings did not keep the list"
import json, sys
lists = json.load(open(sys.argv[1]))["setlists"]
seen = [(item["song"]["uid"], item["key"], item["speed"]) for item in lists[0]["items"]]
print(seen)
assert lists[0]["name"] == "งานวัด" and seen == [("ZOVTEST5", 2, 0.95), ("ZOVTEST1", 0, 1.0), ("ZOVTEST2", 0, 1.0)]
PY
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

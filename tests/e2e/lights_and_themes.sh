#!/usr/bin/env bash
# The stage lights and a theme file, as a host meets them: the lights, opened from the screen's menu, drive a
# node on this machine through blackout, identify and each effect, are saved and come back after a restart, and
# tell an address that is none; a theme file dropped onto the window, as a file manager drops it, takes over the
# look and is kept. Pictures are left in $ZOV_SHOTS.
#   lights_and_themes.sh PLAYER DROP_FILES
set -euo pipefail
player=$1
drop_files=$2
shots=${ZOV_SHOTS:-$HOME}

source "$(dirname "$0")/show_tools.sh"
start_player() {
  "$player" &
  own $!
  await_window
  sleep 4
}

mkdir -p "$data"
echo '{"tour_done": true, "language": "Thai"}' >"$data/config.json"

# The stage lights, from the screen's menu, on a node on this machine, which logs each packet.
cat >"$data/lights.json" <<'LIGHTS'
{"ip": "127.0.0.1", "master": 0.5}
LIGHTS
packets=$HOME/packets.txt
art_net_node "$packets"
# "WHAT COUNT": the packets so far, at least COUNT of them.
has_packets() {
  local count
  count=$(wc -l <"$packets")
  ((count >= $1)) || { echo "only $count packets" && return 1; }
}

start_player
read -ra g <<<"$(geometry_of "$window")"
# The main menu opens where it is asked for; with no song loaded its stage-lights entry is the tenth row.
open_lights() {
  xdotool mousemove --sync $((g[0] + 60)) $((g[1] + 40)) click 3
  sleep 1
  click_at $((g[0] + 130)) $((g[1] + 320))
}
open_lights
# Four preview circles in the colour that the rig gets at half brightness.
shows_rig() { centre_of_colour "${g[0]}" "${g[1]}" "${g[2]}" "${g[3]}" "$1" 1200; }
await shows_rig "128 0 30"
# The system's switch stands above the first circle, at the top of the window, which keeps to the top of the
# screen to be seen whole.
read -r cx _ <<<"$(shows_rig "128 0 30")"
switch=($((cx - 187)) $((g[1] + 95)))
shot lights_off_th.png
[ "$(wc -l <"$packets")" = 0 ] || fail "the rig was sent packets before it was switched on"

click_at "${switch[@]}"
xdotool mousemove $((g[0] + g[2] - 100)) $((g[1] + g[3] / 2)) # clear of the window, which shows no hover text then
await has_packets 262
shot lights_on_th.png
python3 - "$packets" <<'PY' || fail "the rig's packets are not as the lights window set them"
import sys
rows = [line.split() for line in open(sys.argv[1])]
assert all(row[1] == "530" for row in rows), "a packet is not 530 bytes"
sequence = [int(row[2]) for row in rows]
expected = [(n % 255) + 1 for n in range(len(sequence))]
assert sequence == expected, f"sequence {sequence[:5]}...{sequence[250:262]}"
assert all(row[3:] == ["128", "0", "30"] * 4 for row in rows), f"channels {rows[0][3:]}"
span = float(rows[-1][0]) - float(rows[0][0])
rate = (len(rows) - 1) / span
assert rate <= 30.5, f"{rate:.1f} packets a second"
PY

# A swatch changes the rig, and lights.json follows within a second.
click_colour "$window" 0 0 0 0 "0 255 40" 300
saved_green() {
  python3 -c 'import json, sys; sys.exit(json.load(open(sys.argv[1]))["color"] != [0, 255, 40])' \
    "$data/lights.json" 2>&1 || { echo "lights.json holds $(tr -d ' \n' <"$data/lights.json" | head -c 300)" && return 1; }
}
await saved_green
sent_green() { grep -q ' 0 128 20 0 128 20 0 128 20 0 128 20$' < <(tail -1 "$packets") || tail -1 "$packets"; }
await sent_green

# Blackout, identify and each effect, as the packets carry them once they follow the click: within 20 s, the
# packets of a second and more in a row show it. The buttons stand where the window lays them out, from the
# window's top left as the switch does.
rig_does() {
  local since
  since=$(wc -l <"$packets")
  xdotool mousemove --sync $((switch[0] + $1)) $((switch[1] + $2))
  sleep 0.3 # a press that comes with the move can find the button not yet hovered
  xdotool click 1
  python3 - "$packets" "$since" "$3" <<'PY' || fail "$3 did not show in the packets"
import sys, time
green = (0, 128, 20)
checks = {
    "blackout": lambda frames, lit: all(not any(map(any, frame)) for frame in frames),
    "steady": lambda frames, lit: all(frame == [green] * 4 for frame in frames),
    "identify": lambda frames, lit: all(frame == [(255, 255, 255)] + [(0, 0, 0)] * 3 for frame in frames),
    "rainbow": lambda frames, lit: all(len(set(frame)) == 4 for frame in frames) and len(set(map(tuple, frames))) > 5,
    "chase": lambda frames, lit: all(len(on) == 1 for on in lit) and len(set(lit)) >= 2,
    "breathe": lambda frames, lit: all(len(set(frame)) == 1 for frame in frames) and len(set(f[0] for f in frames)) > 5,
    "beat flash": lambda frames, lit: len(set(frame[0] for frame in frames)) > 5,
    "swap": lambda frames, lit: set(lit) == {frozenset({0, 2}), frozenset({1, 3})},
}
name, deadline = sys.argv[3], time.monotonic() + 20
while True:
    rows = [line.split() for line in open(sys.argv[1])][int(sys.argv[2]):][-36:]
    frames = [[tuple(map(int, row[3 + 3 * i:6 + 3 * i])) for i in range(4)] for row in rows]
    lit = [frozenset(i for i, rgb in enumerate(frame) if any(rgb)) for frame in frames]
    if len(rows) == 36 and checks[name](frames, lit):
        break
    if time.monotonic() > deadline:
        sys.exit(f"{name}: {len(rows)} packets, the last {frames[-3:]}")
    time.sleep(0.2)
PY
}
rig_does 168 0 "blackout"
rig_does 168 0 "steady"
rig_does 189 550 "identify"
rig_does 41 315 "rainbow"
rig_does 131 315 "chase"
rig_does 221 315 "breathe"
rig_does 320 315 "beat flash"
rig_does -42 349 "swap"
rig_does -45 315 "steady"

# Four taps a little over a second apart make the tempo a little under 60, which lights.json keeps.
xdotool mousemove --sync $((switch[0] + 244)) $((switch[1] + 386))
sleep 0.3
for _ in 1 2 3 4; do
  xdotool click 1
  sleep 1
done
tapped() {
  python3 -c 'import json, sys; sys.exit(not 40 <= json.load(open(sys.argv[1]))["bpm"] < 100)' "$data/lights.json" ||
    { echo "lights.json holds $(tr -d ' \n' <"$data/lights.json" | head -c 300)" && return 1; }
}
await tapped

# Switched off, the rig gets five dark packets, then nothing.
click_at "${switch[@]}"
sleep 2
python3 - "$packets" <<'PY' || fail "switching the rig off did not send exactly five dark packets"
import sys
rows = [line.split() for line in open(sys.argv[1])]
lit = max(i for i, row in enumerate(rows) if row[3:] != ["0"] * 12)
dark = rows[lit + 1:]
assert len(dark) == 5, f"{len(dark)} packets after the last lit one"
PY

# A theme file dropped onto the window, as a file manager drops it: its picture, colours and notice.
python3 - "$HOME/ม่วงงานวัด.zovtheme" <<'PY'
import base64, json, struct, sys, zlib
w, h = 64, 36
raw = b"".join(b"\0" + bytes((200, 30, 200)) * w for _ in range(h))
chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) + \
    chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")
theme = {"zovtheme": 1, "name": "ม่วงงานวัด", "base": "#2a0838", "text": "#fff0ff", "accent": "#ff4fd8",
         "dim": 0.2, "background": base64.b64encode(png).decode(), "fx": "parade"}
open(sys.argv[1], "w", encoding="utf-8").write(json.dumps(theme, ensure_ascii=False))
PY
xdotool mousemove $((g[0] + g[2] - 100)) $((g[1] + g[3] / 2))
"$drop_files" "$window" $((g[0] + g[2] / 2)) $((g[1] + g[3] / 3)) "$HOME/ม่วงงานวัด.zovtheme" ||
  fail "the theme file could not be dropped"
# The picture, at a fifth dimmed, over the stage.
shows_theme() { centre_of_colour "${g[0]}" "${g[1]}" "${g[2]}" $((g[3] / 2)) "160 24 160" 20000; }
sleep 0.5
shot theme_dropped_th.png
await shows_theme
[ -f "$HOME/ZOV Themes/"*.png ] || fail "the theme's picture is not in ZOV Themes: $(ls "$HOME")"
close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the player with the stage lights"

# After a restart, in English: the rig as it was saved, the theme still in force and among the saved ones, and
# an address that is none is told in the window.
python3 - "$data/lights.json" <<'PY'
import json, sys
lights = json.load(open(sys.argv[1]))
lights["ip"] = "1.2.3"
json.dump(lights, open(sys.argv[1], "w"))
PY
python3 - "$data/config.json" <<'PY' || fail "the settings do not keep the dropped theme"
import json, sys
settings = json.load(open(sys.argv[1]))
names = [theme["name"] for theme in settings["my_themes"]]
assert names == ["ม่วงงานวัด"], names
settings["language"] = "English"
json.dump(settings, open(sys.argv[1], "w"), ensure_ascii=False)
PY
lines=$(wc -l <"$packets")
start_player
await shows_theme
open_lights
await shows_rig "0 128 20"
click_at "${switch[@]}"
xdotool mousemove $((g[0] + g[2] - 100)) $((g[1] + g[3] / 2))
tells_address() { centre_of_colour "${g[0]}" "${g[1]}" "${g[2]}" $((g[3] / 2)) "255 93 115" 40; }
await tells_address
shot lights_bad_ip_en.png
sleep 1
[ "$(wc -l <"$packets")" = "$lines" ] || fail "packets were sent to an address that is none"
# The same theme dropped again takes the place of the one saved under its name.
"$drop_files" "$window" $((g[0] + g[2] / 2)) $((g[1] + g[3] / 3)) "$HOME/ม่วงงานวัด.zovtheme" ||
  fail "the theme file could not be dropped again"
sleep 0.5
shot theme_dropped_en.png
close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the player with the theme"
python3 - "$data/config.json" <<'PY' || fail "the theme dropped again did not take the place of the saved one"
import json, sys
names = [theme["name"] for theme in json.load(open(sys.argv[1]))["my_themes"]]
assert names == ["ม่วงงานวัด"], names
PY

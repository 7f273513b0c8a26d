#!/usr/bin/env bash
# The lite player on a fresh computer, beside the full player: its window, the first-run settings that both
# share, no renderer files of its own, no packet to the full player's stage lights, and its edition in the line
# that ends each report.
#   lite.sh LITE PLAYER
set -euo pipefail
lite=$1 player=$2
data=$XDG_DATA_HOME/zov-karaoke/data
export force_gl_renderer="Test GPU"

source "$(dirname "$0")/show_tools.sh"
setting() {
  python3 -c 'import json, sys; print(json.dumps(json.load(open(sys.argv[1])).get(sys.argv[2])))' "$data/config.json" "$1"
}
query() { sqlite3 -readonly -cmd '.timeout 5000' "$data/songs.dat" "$1"; }
no_renderer_files() {
  local file
  for file in gpu_mode.txt gpu.log gpu_starting; do [ ! -e "$data/$file" ] || fail "lite left $file: $(cat "$data/$file")"; done
}
# The line that ends the message of the one report there is, once there is one.
report_line() {
  local reports=("$data"/reports/*.json)
  [ -e "${reports[0]}" ] || { echo "no report yet" && return 1; }
  python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["message"].splitlines()[-1])' "${reports[0]}"
}
# A save every 30 s that cannot replace config.json, where a folder stands, is told of in a report. The
# folder goes before the window closes, so that the closing save writes the settings.
report_of_a_failed_save() {
  rm -rf "$data/reports" "$data/config.json"
  mkdir -p "$data/config.json/held"
  patience=60 await report_line
  rm -rf "$data/config.json"
  report_line
}

# The full player's stage lights, aimed at a node on this machine, which takes its turn on the Art-Net port
# with the other checks and counts what comes.
mkdir -p "$data"
echo '{"ip": "127.0.0.1", "master": 0.5}' >"$data/lights.json"
packets=$HOME/packets
python3 - "$packets" "${TMPDIR:-/tmp}/zov-art-net-turn" <<'PY' &
import fcntl, socket, sys, time
turn = open(sys.argv[2], "a")
fcntl.flock(turn, fcntl.LOCK_EX)
node = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
node.bind(("127.0.0.1", 6454))
node.settimeout(0.5)
open(sys.argv[1], "w").close()
count = 0
while True:
    try:
        node.recv(2048)
    except socket.timeout:
        continue
    count += 1
    open(sys.argv[1], "w").write(str(count))
PY
own $!
await test -e "$packets"

# A first start: no config.json at all.
"$lite" &
own $!
lite_pid=$!
await window_of 'ZOVELTA KARAOKE'
window=$(window_of 'ZOVELTA KARAOKE')
read -ra inside <<<"$(placed_geometry "$window")"
expect "the window's size" "${inside[2]}x${inside[3]}" 1024x640
expect "the title" "$(xdotool getwindowname "$window")" "ZOVELTA KARAOKE"
expect "the edition's report line" "$(report_of_a_failed_save)" \
  "$(report_line | grep -E '^\[เครื่อง: ตัวเล็ก \(Lite\) 7\.0\.0 · .* · จอ OpenGL \(SDL\) · Test GPU\]$' || true)"
[ -n "$(report_line)" ] || fail "no report"
shot lite_first_start.png
close_window 'ZOVELTA KARAOKE'
ended $lite_pid "the lite player"
expect "packets to the stage lights" "$(cat "$packets")" ""
expect "lite_ready" "$(setting lite_ready)" true
expect "advanced" "$(setting advanced)" false
expect "auto_level" "$(setting auto_level)" true
expect "auto_update" "$(setting auto_update)" true
no_renderer_files
[ ! -e "$data/lights.json.tmp" ] && grep -q '"master": 0.5' "$data/lights.json" ||
  fail "lite wrote the stage lights' file: $(cat "$data/lights.json")"
[ ! -e "$data/planner.json" ] || fail "lite wrote planner.json"
songs=$(query "select count(*) from songs")
((songs >= 8)) || fail "the catalogue holds $songs songs"

# A marker that the full player left while it tried a renderer stays while lite runs.
printf Vulkan >"$data/gpu_starting"
echo '{"advanced": true, "tour_done": false, "lite_ready": true, "auto_level": false}' >"$data/config.json"
"$lite" &
own $!
lite_pid=$!
await window_of 'ZOVELTA KARAOKE'
sleep 2
expect "the full player's marker" "$(cat "$data/gpu_starting" 2>&1)" Vulkan
close_window 'ZOVELTA KARAOKE'
ended $lite_pid "the lite player"
expect "the full player's marker after lite" "$(cat "$data/gpu_starting" 2>&1)" Vulkan
expect "advanced, once lite has run" "$(setting advanced)" false
expect "auto_level, on later starts" "$(setting auto_level)" false
rm "$data/gpu_starting"

# The full player reads the same settings and catalogue, and names its own edition.
"$player" &
own $!
player_pid=$!
await window_of 'ZOVELTA KARAOKE'
expect "the full player's report line" "$(report_of_a_failed_save | grep -o '^\[เครื่อง: ตัวเต็ม 7\.0\.0 · ' || true)" \
  "[เครื่อง: ตัวเต็ม 7.0.0 · "
close_window 'ZOVELTA KARAOKE'
ended $player_pid "the full player"
expect "the catalogue after the full player" "$(query "select count(*) from songs")" "$songs"
expect "lite_ready, kept by the full player" "$(setting lite_ready)" true

#!/usr/bin/env bash
# The lite player on a fresh computer, beside the full player: its window, the first-run settings that both
# share, no renderer files of its own, no packet to the full player's stage lights, its edition in the line
# that ends each report, and a show that goes on from one player to the other.
#   lite.sh LITE PLAYER
set -euo pipefail
lite=$1 player=$2
shots=${ZOV_LITE_SHOTS:-$HOME}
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

# The full player's stage lights, aimed at a node on this machine, which logs each packet that comes.
mkdir -p "$data"
echo '{"ip": "127.0.0.1", "master": 0.5}' >"$data/lights.json"
packets=$HOME/packets
art_net_node "$packets"

# A first start: no config.json at all.
"$lite" &
own $!
lite_pid=$!
await_window
read -ra inside <<<"$(placed_geometry "$window")"
expect "the window's size" "${inside[2]}x${inside[3]}" 1024x640
expect "the title" "$(xdotool getwindowname "$window")" "ZOVELTA KARAOKE"
expect "the edition's report line" "$(report_of_a_failed_save)" \
  "$(report_line | grep -E '^\[เครื่อง: ตัวเล็ก \(Lite\) 7\.0\.0 · .* · จอ OpenGL \(SDL\) · Test GPU\]$' || true)"
[ -n "$(report_line)" ] || fail "no report"
shot lite_first_start.png
close_window 'ZOVELTA KARAOKE'
ended $lite_pid "the lite player"
expect "packets to the stage lights" "$(wc -l <"$packets")" 0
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

# The show goes on from one player to the other: songs picked in lite, one singing and two waiting, are the full
# player's song and queue when it starts on the same folder; there the next song comes up, and lite then takes
# the show on from that.
echo '{"tour_done": true, "lite_ready": true}' >"$data/config.json"
# The centre "X Y" of the button LABEL on the row that shows TEXT, of the rows that hold a LABEL:
# `row_button TEXT LABEL`
row_button() {
  local x y text_row
  text_row=$(listed "$1" text | sed -n 1p) || { echo "nothing listed with \"$1\"" && return 1; }
  read -r x y < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    END { print x, y }')
  listed "$2" text | awk -F'\t' -v x="$x" -v y="$y" -v row="$(cut -f3,5 <<<"$text_row")" '
    BEGIN { split(row, r, "\t"); middle = (r[1] + r[2]) / 2 }
    { d = ($3 + $5) / 2 - middle; if (d < 0) d = -d
      if (best == "" || d < best) { best = d; at = sprintf("%d %d", x + ($2 + $4) / 2, y + ($3 + $5) / 2) } }
    END { if (at == "") exit 1; print at }'
}
# The only song that the search page lists, with its button LABEL: `only_row LABEL`
only_row() {
  local rows
  rows=$(listed "$1" text | wc -l)
  ((rows == 1)) || { echo "the page lists $rows songs" && return 1; }
}
# Finds a song by its code on lite's search page and picks it: `pick_song CODE`
pick_song() {
  local at
  click_widget "ค้นหาเพลงที่อยากร้อง แล้วกดเลือก" --kind tooltip
  await listed "ดูเนื้อเพลง" text
  on_window "$window" type --delay 60 "$1"
  # The list is read once the field holds the whole code and the code's song alone is listed; a row's second
  # line is its singer and its code.
  await shows_text "$1"
  await only_row "เลือกเพลงนี้"
  await row_button "  $1" "เลือกเพลงนี้"
  at=$(row_button "  $1" "เลือกเพลงนี้")
  # shellcheck disable=SC2086 # "X Y"
  on_window "$window" mousemove --sync $at
  sleep 0.3 # a control takes a click once a frame has seen the pointer over it
  xdotool click 1
  await off_screen "ดูเนื้อเพลง"
}
off_screen() { ! listed "$1" text >/dev/null || { echo "\"$1\" still shows" && return 1; }; }
# The uids of the show's song and of its queue, as the player that wrote the show file last left them, and
# "paused" after them when its song was not playing.
show_songs() {
  python3 -c 'import json, sys
show = json.load(open(sys.argv[1]))
songs = [(show.get("song") or {}).get("uid", "-")] + [song["uid"] for song in show["queue"]]
print(" ".join(songs + ([] if show["playing"] else ["paused"])))' "$data/session.json"
}
# Whether the show file holds the songs SONGS, paused when PAUSED is given: `shows_songs SONGS [PAUSED]`
shows_songs() {
  local songs
  songs=$(show_songs 2>&1)
  [ "$songs" = "$1${2:+ $2}" ] || { echo "the show file holds $songs" && return 1; }
}
# The whole of a text that the window paints, not one that only holds it: `shows_text TEXT`
shows_text() {
  awk -F'\t' -v text="$1" '$1 == "text" && $7 == text { found = 1 } END { exit !found }' "$ZOV_SCREEN_LIST" ||
    { echo "\"$1\" does not show" && return 1; }
}
# Presses lite's play button once a frame has seen the pointer on it, as its hover text tells, and waits until it
# reads LABEL: `press_play_button LABEL`
press_play_button() {
  widget_at "เล่นหรือพักเพลง" --kind tooltip
  # shellcheck disable=SC2086 # "X Y"
  on_window "$window" mousemove --sync $widget
  await shows_text "เล่นหรือพักเพลง"
  xdotool click 1
  await shows_text "$1"
}
# Brings back the show that the player offers, once it says how many songs wait: `restore_show WAITING`
restore_show() {
  await listed "คิวที่เหลือ: $1 เพลง" text
  click_widget "กู้คืนค่าเดิม" --kind text
}

"$lite" &
own $!
lite_pid=$!
await_window
pick_song ZOVTEST4
await is_heard
# Paused, so that it does not end and hand the queue on before the show is taken over.
press_play_button "เล่น"
pick_song ZOVTEST6
pick_song ZOVTEST8
await listed "คิว (2)" text
await shows_songs "ZOVTEST4 ZOVTEST6 ZOVTEST8" paused
shot lite_queue_to_share.png
click_widget "ปิดโปรแกรม (จะถามอีกครั้งก่อนปิด)" --kind tooltip
click_widget "ปิดโปรแกรมตอนนี้" --kind tooltip
ended $lite_pid "the lite player"

"$player" &
own $!
player_pid=$!
await_window
await listed "เพลงที่เล่นอยู่: ZOVELTA KARAOKE Rock Test" text
shot full_player_offers_lite_show.png
restore_show 2
await off_screen "คิวที่เหลือ"
shot full_player_restored_lite_show.png
# The next song is the first that waited in lite, paused in turn once it is heard.
on_window "$window" key End
await listed "ZOVELTA KARAOKE Blues Test" text
await is_heard
on_window "$window" key F6
await shows_songs "ZOVTEST6 ZOVTEST8" paused
close_window 'ZOVELTA KARAOKE'
ended $player_pid "the full player"

"$lite" &
own $!
lite_pid=$!
await_window
await listed "เพลงที่เล่นอยู่: ZOVELTA KARAOKE Blues Test" text
restore_show 1
await listed "คิว (1)" text
await listed "ZOVELTA KARAOKE Blues Test" text
press_play_button "พัก"
await is_heard
shot lite_restored_full_player_show.png
click_widget "ปิดโปรแกรม (จะถามอีกครั้งก่อนปิด)" --kind tooltip
click_widget "ปิดโปรแกรมตอนนี้" --kind tooltip
ended $lite_pid "the lite player"

#!/usr/bin/env bash
# The gig planner as a host meets it, with both services played on this computer (planner_service.py): a job
# booked from the tools group is saved 0.8 s after the last key and at once when the window closes, survives
# a kill and is counted on the badge; a Thai place search, a picked place and typed coordinates fetch the
# forecast, which is kept and shown again with the services gone. Pictures of each step are left in $ZOV_SHOTS.
#   planner.sh PLAYER
set -euo pipefail
player=$1
shots=${ZOV_SHOTS:-$HOME}

source "$(dirname "$0")/show_tools.sh"
field() { python3 -c "import json, sys; print(eval('json.load(open(sys.argv[1]))' + sys.argv[2]))" "$@"; }
holds() { grep -qF "$2" "$1" 2>/dev/null || { echo "$1 lacks $2" && return 1; }; }
# Thai is typed on a Thai keyboard: a letter that xdotool finds on no key is lent a key of its own, which the
# player may not have heard of yet when the letter comes.
type_thai() { xdotool type --delay 60 "$1"; }
# The weather page's error line is the only thing in the danger colour there.
danger_shown() { centre_of_colour 0 0 $(xdotool getdisplaygeometry) '255 93 115' 40 >/dev/null; }
logged() { grep -qF "$1" "$HOME/requests.txt" 2>/dev/null || { echo "no request with $1" && return 1; }; }

setxkbmap th
mkdir -p "$data"
echo '{"tour_done": true}' >"$data/config.json"
python3 "$(dirname "$0")/planner_service.py" "$HOME/requests.txt" >"$HOME/port" &
service=$!
own $service
await test -s "$HOME/port"
export ZOV_FORECAST_URL=http://127.0.0.1:$(cat "$HOME/port") ZOV_PLACES_URL=http://127.0.0.1:$(cat "$HOME/port")
cd "$HOME"

start_player() {
  "$player" &
  own $!
  player_pid=$!
  await_window
  read -ra inside <<<"$(placed_geometry "$window")"
  top=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $4 }')
}
# Inside the main window, from its bottom right corner.
at_corner() { click_at $((inside[0] + inside[2] - $1)) $((inside[1] + inside[3] - $2)); }
# The tools group, then its planner button; the window stands 50 points below the top, centred.
toggle_planner() {
  at_corner 320 40
  sleep 1
  at_corner 320 108 # the middle one of its three: games, planner, LED sign
  sleep 1
}
in_planner() { click_at $((inside[0] + inside[2] / 2 - 320 + $1)) $((top + 50 + $2)); }

start_player
toggle_planner
# The day's button and the job's fields are found by their texts: the calendar takes five or six rows, as the
# month falls, and moves what stands below it.
click_widget 'เพิ่มงาน'
click_widget 'ใครว่าจ้าง' # its client
type_thai 'งานวัดป่า'
await holds "$data/planner.json" 'งานวัดป่า'
shot planner_job.png
click_widget 'สถานที่จัดงาน' # its venue, and once it shows in its field the bar closes the window at once
type_thai 'ศาลา'
xdotool mousemove --sync $((inside[0] + inside[2] / 2)) $((top + 60)) # the pointer off the word to be read
find_text "$window" 'ศาลา' $((inside[2] / 2 - 320)) $((top - inside[1] + 40)) 640 620
toggle_planner
# A busy player may take a few seconds to close; the player's own save comes only every 30 s.
patience=10 await holds "$data/planner.json" 'ศาลา'
expect "the job's client" "$(field "$data/planner.json" "['jobs'][0]['client']")" 'งานวัดป่า'
at_corner 320 40
sleep 1
shot planner_badge.png

kill -9 "$player_pid"
wait "$player_pid" || true
start_player
toggle_planner
shot planner_after_kill.png
expect "the job after a kill" "$(field "$data/planner.json" "['jobs'][0]['place']")" 'ศาลา'

in_planner 150 63 # the weather page
sleep 0.5
in_planner 200 103 # the search field
type_thai 'อุดร ธานี'
xdotool key Return
await logged 'GET /search?q='
logged 'GET /search?q=%e0%b8%ad%e0%b8%b8%e0%b8%94%e0%b8%a3+%e0%b8%98%e0%b8%b2%e0%b8%99%e0%b8%b5&format=json&limit=6&accept-language=th%2cen HTTP/1.1' ||
  fail "the search went out as $(grep search "$HOME/requests.txt")"
logged 'User-Agent: ZOV_KARAOKE/7.0.0 (ZOVELTA KARAOKE)' || fail "no agent"
sleep 1
shot planner_hits.png
in_planner 100 140 # the first place found
await logged 'compact?lat=17.4138&lon=102.7870 HTTP/1.1'
await test -s "$data/weather_cache.json"
sleep 1
shot planner_weather.png
expect "the kept forecast's start" "$(head -c 7 "$data/weather_cache.json")" '{"at":1'
expect "the kept forecast's lines" "$(wc -l <"$data/weather_cache.json")" 0
expect "the home place" "$(field "$data/planner.json" "['place']['lat']")" 17.4138

in_planner 0 0
close_window 'ZOVELTA KARAOKE'
ended "$player_pid" "the player"
kill "$service"
wait "$service" || true
start_player
toggle_planner
in_planner 150 63
sleep 1
shot planner_offline.png
in_planner 560 103 # refresh, with nobody to answer
sleep 2
shot planner_offline_refresh.png
await danger_shown
# Typed coordinates set the home place at once, with no search.
in_planner 200 103
type_thai '17.41, 102.78'
xdotool key Return
await holds "$data/planner.json" '"name": "17.410, 102.780"'
close_window 'ZOVELTA KARAOKE'
ended "$player_pid" "the player"

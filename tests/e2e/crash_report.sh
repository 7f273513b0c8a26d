#!/usr/bin/env bash
# A player that is killed leaves its marker, and the next start tells the maker once, in a report that names
# no one; a player that closes leaves none.
#   crash_report.sh PLAYER
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
uptime_in_marker() { cut -d' ' -f2 "$data/running.txt" 2>/dev/null || echo 0; }
reports() { ls "$data/reports" 2>/dev/null | grep -c '\.json$' || true; }
# There are COUNT reports, or else the check fails saying WHEN and what they are: `expect_reports WHEN COUNT`
expect_reports() {
  [ "$(reports)" = "$2" ] || fail "$1: $(reports) reports where there should be $2: $(cat "$data"/reports/*.json 2>&1)"
}

# The marker is rewritten every 30 s: once it says 20 s or more, the run counts as one that had started.
"$player" &
own $!
await window_of 'ZOVELTA KARAOKE'
deadline=$((SECONDS + 60))
until [ "$(uptime_in_marker)" -ge 20 ]; do
  [ $SECONDS -lt $deadline ] || fail "the marker never grew: $(cat "$data/running.txt" 2>/dev/null)"
  sleep 1
done
kill -KILL $!
wait $! 2>/dev/null || true
expect_reports "before the next start" 0

"$player" &
own $!
await window_of 'ZOVELTA KARAOKE'
deadline=$((SECONDS + 20))
until [ "$(reports)" -ge 1 ]; do
  [ $SECONDS -lt $deadline ] || fail "no report of the killed run"
  sleep 0.5
done
report=$(cat "$data"/reports/*.json)
expect_reports "after the start that found the marker" 1
case $report in
  '{"app":"ZOV_KARAOKE","arch":"x86_64","kind":"closed","message":"'*'","os":"linux","time":"'*'","uptime_s":'*',"version":"7.0.0"}') ;;
  *) fail "the report is not as it should be: $report" ;;
esac
case $report in *"$HOME"*) fail "the report names the home folder: $report" ;; esac
user=$(id -un)
case $report in *"$user"*) [ ${#user} -lt 3 ] || fail "the report names the user: $report" ;; esac
close_window 'ZOVELTA KARAOKE'
ended $! "the player"
[ ! -e "$data/running.txt" ] || fail "a closed player left its marker"

# A clean end is told nothing.
"$player" &
own $!
await window_of 'ZOVELTA KARAOKE'
sleep 2
expect_reports "after a clean end" 1
close_window 'ZOVELTA KARAOKE'
ended $! "the player"

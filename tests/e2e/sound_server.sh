#!/usr/bin/env bash
# The sound server dies in mid-song and comes back: the song goes on without it, is heard again from where it
# has got to, and the show ends as it would have.
#   sound_server.sh PLAYER     (under scripts/headless --own-sound: the script runs the server itself)
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"

# The start lock is held only while the server starts: a server that kept it would hold up every other
# check's start, and its own return here.
server=
start_server() {
  local starting
  exec {starting}>"$ZOV_SOUND_START_LOCK"
  flock "$starting"
  jackd -n "$JACK_DEFAULT_SERVER" -r -t 10000 -d dummy -r 48000 -p 1024 -P 16 -C 32 &>>"$HOME/jack.log" \
    {starting}>&- &
  server=$!
  own $server
  timeout 30 jack_wait --wait --timeout 20 &>/dev/null ||
    fail "the sound server did not start: $(cat "$HOME/jack.log")"
  exec {starting}>&-
}
start_server
# The longest of the test songs, so that it is still on when the server is back, however slowly a loaded
# machine starts one.
"$player" ZOVTEST2 &
shown=$!
own $shown
await is_heard

position() { sed -nE 's/.*"pos":([0-9]+).*/\1/p' "$data/session.json"; }
kill "$server" && wait "$server" || true
lost_at=$(position)
# Without a server the player keeps the song's time, and finds the output missing on its next look.
goes_on() { (($(position) >= lost_at + 3)); }
await goes_on
stopped_at=$(position)
start_server
await is_heard
grep -q '"uid":"ZOVTEST2".*"playing":true' "$data/session.json" || fail "the song did not go on"
((stopped_at <= $(position))) || fail "the song went back from ${stopped_at}s to $(position)s"

has_ended() { show_matches '"playing":false'; }
await has_ended
query() { sqlite3 -readonly -cmd '.timeout 5000' "$data/songs.dat" "$1"; }
expect "plays" "$(query "select uid, plays from stats")" "ZOVTEST2|1"
close_window 'ZOVELTA KARAOKE'
ended $shown "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

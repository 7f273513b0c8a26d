#!/usr/bin/env bash
# The sound server dies in mid-song and comes back: the song goes on from where it was, heard again, and
# the show ends as it would have.
#   sound_server.sh PLAYER     (under scripts/headless --no-sound: the script runs the server itself)
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
data=$XDG_DATA_HOME/zov-karaoke/data

server=
start_server() {
  jackd -n "$JACK_DEFAULT_SERVER" -r -t 10000 -d dummy -r 48000 -p 1024 -P 16 -C 32 &>>"$HOME/jack.log" &
  server=$!
  jack_wait --wait --timeout 20 &>/dev/null || fail "$(cat "$HOME/jack.log")"
}
start_server
"$player" ZOVTEST5 &
shown=$!
trap 'kill $shown $server 2>/dev/null || true' EXIT
await is_heard

position() { sed -nE 's/.*"pos":([0-9]+).*/\1/p' "$data/session.json"; }
kill "$server" && wait "$server" || true
sleep 6 # the player looks for a lost output every five seconds
stopped_at=$(position)
start_server
await is_heard
grep -q '"uid":"ZOVTEST5".*"playing":true' "$data/session.json" || fail "the song did not go on"
((stopped_at < $(position))) || fail "the song went back from ${stopped_at}s to $(position)s"

has_ended() { grep -q '"playing":false' "$data/session.json"; }
await has_ended
query() { sqlite3 -readonly -cmd '.timeout 5000' "$data/songs.dat" "$1"; }
expect "plays" "$(query "select uid, plays from stats")" "ZOVTEST5|1"
close_window 'ZOVELTA KARAOKE'
wait $shown || fail "the player ended with code $?"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

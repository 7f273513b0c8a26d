#!/usr/bin/env bash
# Another program takes the catalogue's write lock in mid-song and holds it past the song's end: the show goes
# on, and the song's play is counted once the lock is let go.
#   locked_catalogue.sh PLAYER
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
data=$XDG_DATA_HOME/zov-karaoke/data
query() { sqlite3 -readonly -cmd '.timeout 5000' "$data/songs.dat" "$1"; }
has_ended() { grep -q '"playing":false' "$data/session.json"; }

# A first night, which makes the catalogue.
"$player" ZOVTEST5 &
await is_heard
await has_ended
close_window 'ZOVELTA KARAOKE'
wait $! || fail "the player ended with code $?"

"$player" ZOVTEST3 &
shown=$!
trap 'kill $shown ${holder:-} 2>/dev/null || true' EXIT
await is_heard

# The lock is held for as long as the pipe stays open.
mkfifo "$HOME/hold"
sqlite3 "$data/songs.dat" <"$HOME/hold" &
holder=$!
exec 3>"$HOME/hold"
echo 'begin exclusive; update stats set plays = plays where 0;' >&3
is_locked() { ! sqlite3 -cmd '.timeout 100' "$data/songs.dat" 'begin immediate; rollback;'; }
await is_locked
# A song started meanwhile is counted when the lock is gone.
xdotool search --name 'ZOVELTA KARAOKE' windowactivate --sync key Escape type --delay 60 ZOVTEST1
xdotool key Return
plays() { grep -q "\"uid\":\"$1\".*\"playing\":true" "$data/session.json"; }
await plays ZOVTEST1
await is_heard
exec 3>&-
wait $holder
close_window 'ZOVELTA KARAOKE'
wait $shown || fail "the player ended with code $?"
expect "plays" "$(query "select uid, plays from stats order by uid")" $'ZOVTEST1|1\nZOVTEST3|1\nZOVTEST5|1'
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

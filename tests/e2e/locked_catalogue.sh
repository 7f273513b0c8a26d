#!/usr/bin/env bash
# Another program takes the catalogue's write lock in mid-song and holds it past the song's end: the show goes
# on, and the song's play is counted once the lock is let go.
#   locked_catalogue.sh PLAYER
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
query() { sqlite3 -readonly -cmd '.timeout 5000' "$data/songs.dat" "$1"; }

# A first start, which makes the catalogue.
"$player" &
own $!
has_test_songs() { answers 8 "select count(*) from songs where uid glob 'ZOVTEST[1-8]'"; }
await has_test_songs
close_window 'ZOVELTA KARAOKE'
ended $! "the player"

"$player" ZOVTEST3 &
shown=$!
own $shown
await is_heard

# The lock is held for as long as the pipe stays open; it waits for a write of the player's under way.
mkfifo "$HOME/hold"
sqlite3 -cmd '.timeout 10000' "$data/songs.dat" <"$HOME/hold" &
holder=$!
own $holder
exec 3>"$HOME/hold"
echo 'begin exclusive; update stats set plays = plays where 0;' >&3
is_locked() { ! sqlite3 -cmd '.timeout 100' "$data/songs.dat" 'begin immediate; rollback;'; }
await is_locked
# A song started meanwhile is counted when the lock is gone.
on_window "$(shown_window 'ZOVELTA KARAOKE')" key Escape type --delay 60 ZOVTEST1
xdotool key Return
plays() { show_matches "\"uid\":\"$1\".*\"playing\":true"; }
await plays ZOVTEST1
await is_heard
exec 3>&-
ended $holder "the lock's holder"
close_window 'ZOVELTA KARAOKE'
ended $shown "the player"
expect "plays" "$(query "select uid, plays from stats order by uid")" $'ZOVTEST1|1\nZOVTEST3|1'
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

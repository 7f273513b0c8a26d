#!/usr/bin/env bash
# A first run of the player: it finds its test songs, plays one on the sound device, counts it and closes.
set -euo pipefail
player=$1 lister=$2

source "$(dirname "$0")/show_tools.sh"
close_player() { close_window 'ZOVELTA KARAOKE'; }
query() { sqlite3 -readonly -cmd '.timeout 5000' "$data/songs.dat" "$1"; }
has_ended() { show_matches '"playing":false'; }

expect "help" "$("$player" --help | sed -n 1p)" "zov_karaoke 7.0.0 - karaoke player for NCN and .zov songs"
expect "devices" "$("$player" --list | sed -n 1p)" "Audio host: JACK"
# Before the player is built, scripts/run gives its help from the same text, and the same devices from a small
# program of its own.
unbuilt=$(mktemp -d "$HOME/unbuilt.XXXX")
mkdir -p "$unbuilt/scripts" "$unbuilt/app/karaoke/assets"
source_tree=$(cd "$(dirname "$0")/../.." && pwd)
cp "$source_tree/CMakeLists.txt" "$unbuilt/"
cp "$source_tree/scripts/run" "$unbuilt/scripts/"
cp "$source_tree/app/karaoke/assets/usage.txt" "$unbuilt/app/karaoke/assets/"
expect "help before the build" "$(env -u DISPLAY "$unbuilt/scripts/run" -d speakers --help)" "$("$player" --help)"
expect "devices before the build" "$("$lister")" "$("$player" --list)"
expect "mistake" "$("$player" -c 2>&1 || echo "exit $?")" $'Error: --config needs a value\nexit 1'

"$player" ZOVTEST5 &
own $!
await is_heard
expect "test songs" "$(query "select count(*) from songs where uid glob 'ZOVTEST[1-8]'")" 8
await has_ended
expect "plays" "$(query "select uid, plays from stats")" "ZOVTEST5|1"

close_player
ended $! "the player"
grep -q '"test_songs_added": true' "$data/config.json" || fail "the settings were not saved"

# Killed in mid-song, it offers the show again at the next start, and keeps it on disk until it is answered.
has_show() { show_matches '"uid":"ZOVTEST3".*"pos":([4-9]|[1-9][0-9])'; }
"$player" ZOVTEST3 &
own $!
await has_show
kill -KILL $! && wait $! || true
show=$(cat "$data/session.json")
"$player" &
own $!
await xdotool search --onlyvisible --name 'ZOVELTA KARAOKE'
sleep 4
expect "the show kept for its offer" "$(cat "$data/session.json")" "$show"
close_player
ended $! "the player"
expect "the show kept for the next start" "$(cat "$data/session.json")" "$show"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

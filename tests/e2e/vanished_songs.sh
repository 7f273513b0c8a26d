#!/usr/bin/env bash
# Songs vanish in mid-show, as when their drive is pulled out: the song on stage and the one read ahead for it
# play on, a queued song whose file is gone is passed over for the next one, and the catalogue keeps them all
# for the night the drive is back.
#   vanished_songs.sh PLAYER BENCH
set -euo pipefail
player=$1 bench=$2
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

ncn_songs_titled "Morning Rain" "River Lights" "Summer Wind" "Blue Harbour"
mkdir Drive && "$bench" convert NCN Drive/Songs >/dev/null

"$player" -L "$HOME/Drive/Songs" &
shown=$!
own $shown
await_window
query() { sqlite3 -readonly -cmd '.timeout 5000' "$data/songs.dat" "$1"; }
is_listed() { answers 4 "select count(*) from songs where uid glob '10000[0-3]'"; }
await is_listed

on_window "$window" key Escape
type_title() { on_window "$window" type --delay 60 "$1" && xdotool key Return; }
plays() { show_matches "\"title\":\"$1\".*\"playing\":true"; }
type_title "morning rain"
await plays "Morning Rain"
type_title "river lights"
type_title "summer wind"
type_title "blue harbour"
is_queued() { show_matches '"queue":\[[^]]*"River Lights".*"Summer Wind".*"Blue Harbour"'; }
await is_queued

# The files of the next two songs go, then the whole drive.
rm Drive/Songs/Song/100001.zov Drive/Songs/Song/100002.zov
on_window "$window" key End
await plays "River Lights"
on_window "$window" key End
await plays "Blue Harbour"
await is_heard
mv Drive Gone
position() { sed -nE 's/.*"pos":([0-9]+).*/\1/p' "$data/session.json"; }
gone_at=$(position)
played_on() { ((gone_at + 2 < $(position))); }
await played_on
await is_heard
close_window 'ZOVELTA KARAOKE'
ended $shown "the player"
expect "catalogue" "$(query "select count(*) from songs where uid glob '10000[0-3]'")" 4
expect "plays" "$(query "select s.title from stats join songs s using (uid) order by s.title")" \
  $'Blue Harbour\nMorning Rain\nRiver Lights'
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

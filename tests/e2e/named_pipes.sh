#!/usr/bin/env bash
# Named pipes where the player's files should be, as a prank or a broken copy leaves them: the window shows on its
# defaults, and a song whose MIDI file is a pipe is refused by its path while the stage goes on.
# Its picture is left in $ZOV_SHOTS.
#   named_pipes.sh PLAYER BENCH
set -euo pipefail
player=$1 bench=$2
shots=${ZOV_SHOTS:-$HOME}
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

ncn_songs_titled "Morning Rain" "River Lights"
midi=$HOME/NCN/Song/100000.mid
[ -f "$midi" ] || fail "the first song has no MIDI file at $midi"
rm "$midi" && mkfifo "$midi"
mkdir -p "$data"
for file in config.json songs.dat session.json window.txt; do mkfifo "$data/$file"; done

"$player" -L "$HOME/NCN" &
shown=$!
own $shown
await_window

# Nothing here may open a pipe: it would wait with the player's own wait.
query() { sqlite3 -readonly -cmd '.timeout 5000' "$data/songs.dat" "$1"; }
is_listed() {
  [ -f "$data/songs.dat" ] || { echo "the catalogue is no file yet" && return 1; }
  answers 2 "select count(*) from songs where title in ('Morning Rain', 'River Lights')"
}
await is_listed
plays() { [ -f "$data/session.json" ] && show_matches "\"title\":\"$1\".*\"playing\":true"; }
refused() { listed "$midi: ไม่ใช่ไฟล์ธรรมดา" text >/dev/null; }

on_window "$window" key Escape
type_title() { on_window "$window" type --delay 60 "$1" && xdotool key Return; }
type_title "morning rain"
await refused
shot named_pipe_refused.png
type_title "river lights"
await plays "River Lights"
close_window 'ZOVELTA KARAOKE'
ended $shown "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

#!/usr/bin/env bash
# The player killed at moments all through its closing save: every file it keeps is afterwards whole, the old
# one or the new one, and the next start reads them.
#   killed_while_saving.sh PLAYER
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
query() { sqlite3 -readonly -cmd '.timeout 5000' "$data/songs.dat" "$1"; }
is_json() { [ "$(sqlite3 :memory: "select json_valid(readfile('$1'))")" = 1 ]; }
is_whole() {
  for file in config.json session.json; do
    [ ! -e "$data/$file" ] || is_json "$data/$file" || fail "$file is broken: $(head -c 200 "$data/$file")"
  done
  expect "the catalogue" "$(query 'pragma integrity_check')" ok
}

# A first night, so that each file has an old version to be replaced.
"$player" ZOVTEST5 &
own $!
await is_heard
close_window 'ZOVELTA KARAOKE'
ended $! "the player"
is_whole

# Each night closes, and is killed a little later than the one before: before, during or after its save.
for delay in 0 0.03 0.08 0.15 0.25 0.4; do
  "$player" ZOVTEST3 &
  own $!
  await is_heard
  close_window 'ZOVELTA KARAOKE'
  sleep "$delay"
  kill -KILL $! 2>/dev/null || true
  wait $! 2>/dev/null || true
  is_whole
done

"$player" &
own $!
await window_of 'ZOVELTA KARAOKE'
close_window 'ZOVELTA KARAOKE'
ended $! "the player"
is_whole
expect "test songs" "$(query "select count(*) from songs where uid glob 'ZOVTEST[1-8]'")" 8
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

#!/usr/bin/env bash
# A host's files as Windows Notepad, a bad hand edit, a stray folder or a damaged disk leave them. A settings file
# that starts with a byte-order mark is read; each one that cannot be read is kept, and none replaces one kept
# before; a folder in the settings file's place is told as such. A damaged catalogue is kept, a new one holding the
# test songs is written at once, and the host is told which library folders to add again. Pictures are left in
# $ZOV_SHOTS.
#   damaged_files.sh PLAYER
set -euo pipefail
player=$1
shots=${ZOV_SHOTS:-$HOME}
source "$(dirname "$0")/show_tools.sh"
query() { sqlite3 -readonly -cmd '.timeout 5000' "$data/songs.dat" "$1"; }
set_list_of() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["setlists"][0]["name"])' "$1"; }
# Some report holds TEXT: `reported TEXT`.
reported() {
  grep -qsF "$1" "$data"/reports/*.json && return
  echo "the reports hold: $(cat "$data"/reports/*.json 2>&1 | head -c 600)"
  return 1
}
# One night on config.json as it stands, closed as a host closes it.
night() {
  "$player" "$@" &
  own $!
  await_window
}
# Waits for a toast that holds TEXT, found in the list of what the player shows, at the window's lower right:
# `toasted TEXT`. A toast lasts a few seconds, and a reading of the screen on a busy machine can take longer.
toasted() { await toast_shows "$1"; }
toast_shows() {
  local line geometry
  line=$(listed "$1" text | sed -n 1p) || { echo "no toast holds \"$1\"" && return 1; }
  read -ra geometry <<<"$(geometry_of "$window")"
  (($(cut -f2 <<<"$line") > geometry[2] / 3 && $(cut -f3 <<<"$line") > geometry[3] / 3)) ||
    { echo "the toast is not at the lower right: $line" && return 1; }
}
close() {
  close_window 'ZOVELTA KARAOKE'
  ended "$1" "the player"
}
# `settings_with MARK KEYS SET-LIST`, where KEYS give the language.
settings_with() { printf '%s{"tour_done": true, %s"setlists": [{"name": "%s", "items": []}]}' "$@"; }
thai='"language": "Thai", '


# A first night makes the catalogue.
mkdir -p "$data"
night
has_test_songs() { answers 8 "select count(*) from songs where uid glob 'ZOVTEST[1-8]'"; }
await has_test_songs
close $!

# Saved by Notepad, with its mark: read as it is.
settings_with $'\xEF\xBB\xBF' "$thai" "งานวัด" >"$data/config.json"
night
close $!
[ ! -e "$data/config.json.bak" ] || fail "a file with a byte-order mark was set aside"
expect "the set list read through the mark" "$(set_list_of "$data/config.json")" "งานวัด"

# Two bad hand edits on two nights: each file is kept, the later beside the earlier.
settings_with "" "$thai"'"volume": "loud", ' "งานแต่ง" >"$data/config.json"
night
close $!
settings_with "" '"language": "Klingon", ' "งานบวช" >"$data/config.json"
night
close $!
expect "the newest file kept" "$(set_list_of "$data/config.json.bak")" "งานบวช"
expect "the file kept before it" "$(set_list_of "$data/config.json.bak2")" "งานแต่ง"
[ ! -e "$data/config.json.bak3" ] || fail "a file kept that could be read"

# A folder where the settings file should be: the message says that nothing was kept, and why.
rm "$data/config.json"
mkdir "$data/config.json"
night
await reported "ที่นี่เป็นโฟลเดอร์ ไม่ใช่ไฟล์ จึงไม่ได้เก็บอะไรไว้"
close $!
[ ! -e "$data/config.json.bak3" ] || fail "a copy of a folder was said to be kept"
rmdir "$data/config.json"

# A catalogue that a damaged disk has overwritten: kept, and a new one written at once, with the test songs.
settings_with "" '"language": "English", ' "งานวัด" >"$data/config.json"
head -c 40000 /dev/urandom >"$data/songs.dat"
cp "$data/songs.dat" "$HOME/damaged.dat"
night
toasted "Add your library folders again"
shot damaged_catalogue_english.png
await has_test_songs
cmp -s "$data/songs.dat.bak" "$HOME/damaged.dat" || fail "the damaged catalogue was not kept as it was"
# Killed, as by a power cut, before any save of the settings: the next start finds the catalogue whole.
kill -KILL $!
wait $! 2>/dev/null || true
expect "the catalogue written at once" "$(query 'pragma integrity_check')" ok
night
close $!
await has_test_songs

# One whose folders can still be read, though its songs cannot: they are named.
rm "$data/songs.dat"
sqlite3 "$data/songs.dat" "pragma user_version = 2;
  create table sources (position integer primary key, path text, kind text);
  insert into sources values (0, '/home/host/music/luk thung', 'ncn'), (1, '/home/host/music/mor lam', 'zov');
  create table songs (uid, id, title, artist, key, source, format, path, lyrics, cursor);
  insert into songs values ('A', 'a', '', '', null, 0, null, null, null, null);"
settings_with "" '"language": "English", ' "งานวัด" >"$data/config.json"
night
toasted "/home/host/music/mor lam"
shot damaged_catalogue_named.png
await has_test_songs
close $!
[ -e "$data/songs.dat.bak2" ] || fail "the catalogue kept before was replaced"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

#!/usr/bin/env bash
# The data folder fills up in mid-song, stays full for the next night's start, gets room again in mid-song,
# and is read-only for the night after: the show goes on each time, every file the player keeps stays whole,
# and what was kept in memory while the folder was full reaches the disk once there is room.
#   full_data_folder.sh PLAYER
# The folder is a small file system of the test's own, which needs a mount namespace; without one the test
# says so and ends with code 77, which counts as skipped.
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"

skip() { echo "SKIPPED: $1" >&2 && exit 77; }
if [ -z "${ZOV_OWN_MOUNTS:-}" ]; then
  # Root may mount in a namespace of its own; anyone else may, in a user namespace, where the kernel allows it.
  for way in "unshare --mount" "unshare --mount --map-root-user"; do
    if $way true 2>/dev/null; then ZOV_OWN_MOUNTS=1 exec $way --propagation private "$0" "$@"; fi
  done
  skip "no mount namespace can be had here"
fi

query() { sqlite3 -readonly -cmd '.timeout 5000' "$data/songs.dat" "$1"; }
is_json() { [ "$(sqlite3 :memory: "select json_valid(readfile('$1'))")" = 1 ]; }
# The show's own file may still change on a full folder: each rewrite of it frees as much as it takes.
fingerprint() { (cd "$data" && sha256sum config.json songs.dat "$@"); }
plays() { show_matches "\"uid\":\"$1\".*\"playing\":true"; }
volume() { sed -nE 's/^  "volume": (.*),$/\1/p' "$data/config.json"; }
# A key to the player's window, once it shows: a busy screen can list none for a moment while the player plays on.
press() { on_window "$(shown_window 'ZOVELTA KARAOKE')" key "$@"; }
close_night() {
  close_window 'ZOVELTA KARAOKE'
  ended "$shown" "the player"
}
is_whole() {
  for file in config.json session.json; do is_json "$data/$file" || fail "$file is broken"; done
  expect "the catalogue" "$(query 'pragma integrity_check')" ok
  ! compgen -G "$data/*.tmp" >/dev/null || fail "left behind: $(ls "$data"/*.tmp)"
}
fill_up() { dd if=/dev/zero of="$data/filler" bs=64k status=none 2>/dev/null || true; }
# A few seconds of the song, heard: the player meanwhile tries to save the show, every 3 seconds while a song
# plays.
hear_a_while() { for _ in 1 2 3 4; do await is_heard; done; }

# A first night on the ordinary disk, so that each file is there.
"$player" &
shown=$!
own $shown
has_test_songs() { answers 8 "select count(*) from songs where uid glob 'ZOVTEST[1-8]'"; }
await has_test_songs
close_night
is_whole
first_volume=$(volume)

# From now on the data folder is a small file system of its own, holding what the first night left.
cp -a "$data" "$HOME/data.before"
mount -t tmpfs -o size=4m tmpfs "$data" || skip "no file system of its own can be mounted here"
cp -a "$HOME/data.before/." "$data/"

echo "a night whose folder fills up in mid-song" >&2
# The folder fills up in mid-song: the song plays on, and the files stay as they were when it did.
# The instrument test song, of a minute, outlasts a night's steps on a busy machine: a night that is to leave its
# show for the next closes while it plays.
"$player" ZOVTEST2 &
shown=$!
own $shown
await plays ZOVTEST2
# Its play counted on the disk first: a count still owed when the folder fills is lost with a night that closes full.
await answers "ZOVTEST2|1" "select uid, plays from stats order by uid"
fill_up
before=$(fingerprint)
press shift+Down
hear_a_while
close_night
expect "the files of a full folder" "$(fingerprint)" "$before"
is_whole

echo "a night that starts full and gets room again" >&2
# The next night starts on the full folder, and takes up the show where the last one was cut off; then the
# folder gets room again. The show is saved from then on, and the settings changed and the song counted while
# it was full are saved at the close.
restore="210 255 228" # the button that takes up the last show
# Starts the player, takes up the last show and lets it be heard.
take_up_the_show() {
  "$player" &
  shown=$!
  own $shown
  await window_of 'ZOVELTA KARAOKE'
  press Escape # the first run's tour, which no night has got to save as seen
  click_colour "$(shown_window 'ZOVELTA KARAOKE')" 0 0 0 -90 "$restore" 30 # above the bar, whose lit buttons share it
  press Home # from the top, so that the song lasts out the night however slowly it goes
  hear_a_while
}
take_up_the_show
expect "the files of a full folder" "$(fingerprint)" "$before"
press Home # from the top again, so that the song plays on to the close however long the hearing took
press shift+Down
rm "$data/filler"
cut_off_show=$(sha256sum <"$data/session.json")
show_saved() { [ "$(sha256sum <"$data/session.json")" != "$cut_off_show" ] && plays ZOVTEST2; }
await show_saved
close_night
is_whole
[ "$(volume)" != "$first_volume" ] || fail "the volume set while the folder was full was not saved"
expect "plays" "$(query "select uid, plays from stats order by uid")" "ZOVTEST2|2"

echo "a night on a read-only folder" >&2
# A night on a read-only folder: it starts, takes up the show, plays and closes, and changes nothing.
before=$(fingerprint session.json)
mount -o remount,ro "$data"
take_up_the_show
press shift+Down
close_night
expect "the files of a read-only folder" "$(fingerprint session.json)" "$before"
mount -o remount,rw "$data"
is_whole
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

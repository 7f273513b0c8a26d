#!/usr/bin/env bash
# Pictures behind the lyrics that a host's disk has damaged. In a slideshow, one whose header is cut short is told in
# an error toast with its path and the reader's reason, and the show goes on to the next picture. A picture that the
# player was reading when it died is not read at the next start, which shows the program's own picture in its place
# and names the file that it passed over; the death is not taken for the screen's. The player is stopped in the
# picture reader by a debugger and killed there, as a decoder that kills it leaves it. Pictures are left in
# $ZOV_SHOTS.
#   damaged_pictures.sh PLAYER
set -euo pipefail
player=$1
shots=${ZOV_SHOTS:-$HOME}
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"
edition=$(basename "$player")

mkdir -p show
printf '\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0' >show/1-cut.png
ffmpeg -loglevel error -f lavfi -i color=c=0x00c0c0:s=64x36 -frames:v 1 show/2-teal.png

# A toast that holds TEXT: `toast_shows TEXT`
toast_shows() { listed "$1" text >/dev/null || { echo "no toast holds \"$1\"" && return 1; }; }
# The teal of the second picture fills the stage.
shows_teal() {
  read -ra geometry <<<"$(geometry_of "$window")"
  centre_of_colour "${geometry[0]}" "${geometry[1]}" "${geometry[2]}" "${geometry[3]}" "0 192 192" \
    $((geometry[2] * geometry[3] / 8)) >/dev/null || { echo "the teal picture does not show" && return 1; }
}
night() {
  "$player" &
  own $!
  await_window
}
close() {
  close_window 'ZOVELTA KARAOKE'
  ended "${owned[-1]}" "the player"
}

start_player "{\"tour_done\": true, \"background\": {\"source\": {\"Folder\": \"$HOME/show\"}, \"slide_secs\": 5}}"
await toast_shows "ใช้รูปพื้นหลังนี้ไม่ได้ — $HOME/show/1-cut.png: "
shot "damaged-picture-$edition.png"
await shows_teal
close

# Killed in the reader of its picture, which the watch lists while it reads.
echo "{\"tour_done\": true, \"language\": \"English\", \"background\": {\"source\": {\"Image\": \"$HOME/show/2-teal.png\"}}}" \
  >"$data/config.json"
timeout 120 gdb -q -batch -ex 'set breakpoint pending on' -ex 'handle SIGPIPE SIG32 SIG33 SIG34 nostop noprint' \
  -ex 'break zov::media::read_picture' -ex run -ex "shell cp '$data/reading.txt' '$HOME/reading.txt'" -ex kill \
  --args "$player" >"$HOME/debugger.txt" 2>&1 || true
grep -qxF "$HOME/show/2-teal.png" "$HOME/reading.txt" 2>/dev/null ||
  fail "the picture being read is not listed: $(cat "$HOME/reading.txt" 2>&1); $(tail -5 "$HOME/debugger.txt")"
# The full player's screen started beside the read, as a decoder that kills the process at once lets it.
[ "$edition" = zov_karaoke_lite ] || printf Vulkan >"$data/gpu_starting"

night
await toast_shows "Skipped the picture $HOME/show/2-teal.png: the program closed by itself while reading it last time"
shot "skipped-picture-$edition.png"
! shows_teal >/dev/null || fail "the picture that the player died reading shows"
close
[ ! -e "$data/reading.txt" ] || fail "reading.txt is left after a clean end: $(cat "$data/reading.txt")"
if [ "$edition" != zov_karaoke_lite ]; then
  [ ! -e "$data/gpu_mode.txt" ] || fail "the death in a picture moved the renderer on to $(cat "$data/gpu_mode.txt")"
  grep -q "ended while it read the picture $HOME/show/2-teal.png: Vulkan stays the choice" "$data/gpu.log" ||
    fail "gpu.log says: $(cat "$data/gpu.log")"
fi
# Reports write the home folder as "~".
grep -lqsF "กำลังอ่านรูป ~/show/2-teal.png" "$data"/reports/*.json ||
  fail "no report names the picture: $(cat "$data"/reports/*.json 2>&1 | head -c 600)"

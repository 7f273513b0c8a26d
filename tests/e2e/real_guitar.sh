#!/usr/bin/env bash
# With real guitar on, the rock test song's distorted guitars play through a speaker cabinet: on the outputs
# that the split gives them, their share above 9 kHz is far below that of the same guitars without it (their
# chain's compressor makes them louder as a whole). Nothing of it stays in the mix that the player keeps.
set -euo pipefail
player=$1
data=$XDG_DATA_HOME/zov-karaoke/data

source "$(dirname "$0")/show_tools.sh"

# The distorted guitars to outputs 7 and 8, everything else to 1 and 2.
split='{"on": true, "family_mask": [3, 3, 3, 3, 3, 192, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3]}'
connected_to() { timeout 10 jack_lsp -c "system:playback_$1" | sed -n '2s/^ *//p'; }

# Leaves in `top_end` how far in dB the loudness above 9 kHz is below the whole, in four seconds of outputs 7
# and 8 while the song plays.
measure_top_end() {
  mkdir -p "$data"
  echo "{\"guitar_real\": $1, \"out_channels\": 8, \"out_split\": $split}" >"$data/config.json"
  "$player" ZOVTEST4 &
  local pid=$!
  own $pid
  await is_heard
  sleep 1 # the guitars get their amps once the song has played a little
  local left right
  left=$(connected_to 7) right=$(connected_to 8)
  [ -n "$left" ] && [ -n "$right" ] || fail "nothing plays on outputs 7 and 8"
  timeout 20 jack_rec -f "$HOME/guitars.wav" -d 4 "$left" "$right" >/dev/null
  close_window 'ZOVELTA KARAOKE'
  wait $pid || fail "the player ended with code $?"
  local whole top
  whole=$(mean_db anull) top=$(mean_db highpass=f=9000,highpass=f=9000,highpass=f=9000)
  top_end=$(awk -v w="$whole" -v t="$top" 'BEGIN { if (w != "" && t != "") print t - w }')
}
mean_db() {
  ffmpeg -i "$HOME/guitars.wav" -af "$1,volumedetect" -f null - 2>&1 |
    sed -n 's/.*mean_volume: \(-\?[0-9.]*\) dB.*/\1/p'
}

measure_top_end true
amped=$top_end
! grep -q '"Cabinet"' "$data/config.json" || fail "the guitars' amps were kept in the mix"
measure_top_end false
plain=$top_end
echo "above 9 kHz, against the whole: $amped dB through the amps, $plain dB without"
awk -v a="$amped" -v p="$plain" 'BEGIN { exit !(a != "" && p != "" && a <= p - 6) }' ||
  fail "the amps took too little of the top end: $amped dB against $plain dB"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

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
connected_to() { jack_ports -c "system:playback_$1" | sed -n '2s/^ *//p'; }

# The loudness in dB of each second of the recording, after the filters FILTER... (ending in a comma).
per_second_db() {
  ffmpeg -loglevel error -i "$HOME/guitars.wav" -af "$1asetnsamples=n=48000,astats=metadata=1:reset=1,\
ametadata=print:key=lavfi.astats.Overall.RMS_level:file=-" -f null - | sed -n 's/^lavfi.astats.Overall.RMS_level=//p'
}

# Leaves in `top_end` how far in dB the loudness above 9 kHz is below the whole, over the whole song on outputs
# 7 and 8: the middle of its values for each second that is not silent, so that a click of a late block
# counts for little.
measure_top_end() {
  mkdir -p "$data"
  echo "{\"guitar_real\": $1, \"out_channels\": 8, \"out_split\": $split}" >"$data/config.json"
  "$player" ZOVTEST4 &
  local pid=$!
  own $pid
  has_outputs() { [ -n "$(connected_to 7)" ] && [ -n "$(connected_to 8)" ]; }
  await has_outputs
  timeout 40 jack_rec -f "$HOME/guitars.wav" -d 27 "$(connected_to 7)" "$(connected_to 8)" >/dev/null
  close_window 'ZOVELTA KARAOKE'
  ended $pid "the player"
  paste <(per_second_db "") <(per_second_db highpass=f=9000,highpass=f=9000,highpass=f=9000,) |
    awk '$1 > -60 && $2 != "-inf"' >"$HOME/levels"
  middle() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'; }
  top_end=$(awk '{ print $2 - $1 }' "$HOME/levels" | middle)
  top_level=$(awk '{ print $2 }' "$HOME/levels" | middle)
}

measure_top_end true
amped=$top_end amped_level=$top_level
! grep -q '"Cabinet"' "$data/config.json" || fail "the guitars' amps were kept in the mix"
measure_top_end false
plain=$top_end plain_level=$top_level
echo "above 9 kHz, against the whole: $amped dB through the amps, $plain dB without;" \
  "as a level: $amped_level dB through the amps, $plain_level dB without"
awk -v a="$amped" -v p="$plain" 'BEGIN { exit !(a != "" && p != "" && a <= p - 6) }' ||
  fail "the amps took too little of the top end: $amped dB against $plain dB"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

#!/usr/bin/env bash
# With real guitar on, the rock test song's distorted guitars play through a speaker cabinet: on the outputs
# that the split gives them, from 0.6 s into the song, when the amps come in, their energy above 9 kHz is far
# below that of the same guitars without it. Nothing of it stays in the mix that the player keeps.
set -euo pipefail
player=$1

source "$(dirname "$0")/show_tools.sh"

# The distorted guitars to outputs 7 and 8, everything else to 1 and 2.
split='{"on": true, "family_mask": [3, 3, 3, 3, 3, 192, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3]}'
connected_to() { jack_ports -c "system:playback_$1" | sed -n '2s/^ *//p'; }

# Only what lies above 9 kHz, cut in the spectrum: a chain of high-passes lets through enough of the loud
# band just below, which the chain's compressor raises, to stand for most of what it calls the top end.
above_9k="afftfilt=real='re*gte(b*sr/(2*nb)\\,9000)':imag='im*gte(b*sr/(2*nb)\\,9000)',"

# The loudness in dB of each second of FILE, after the filters FILTERS (ending in a comma): `per_second_db FILE
# FILTERS`.
per_second_db() {
  ffmpeg -loglevel error -i "$1" -af "$2asetnsamples=n=48000,astats=metadata=1:reset=1,\
ametadata=print:key=lavfi.astats.Overall.RMS_level:file=-" -f null - | sed -n 's/^lavfi.astats.Overall.RMS_level=//p'
}
middle() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'; }

# The measure itself first: of two tones as loud, one at 7 kHz and one at 11 kHz, it must keep the second and
# all but lose the first.
tone_top_db() {
  ffmpeg -loglevel error -f lavfi -i "sine=f=$1:r=48000:d=4" -c:a pcm_f32le -y "$HOME/tone.wav"
  per_second_db "$HOME/tone.wav" "$above_9k" | sed -n 2p
}
kept=$(tone_top_db 11000) lost=$(tone_top_db 7000)
awk -v kept="$kept" -v lost="$lost" 'BEGIN { exit !(kept > -22 && lost < kept - 60) }' ||
  fail "the measure above 9 kHz gives $kept dB for a tone of 11 kHz and $lost dB for one of 7 kHz"

# Leaves in `top_level` the level in dB above 9 kHz on outputs 7 and 8 from 0.6 s into the song on, and in
# `top_share` how far that is below the whole: the middle of their values for each second that is not silent,
# so that a click of a late block counts for little. The song begins where the recording stops being silent.
measure_top_end() {
  mkdir -p "$data"
  echo "{\"guitar_real\": $1, \"out_channels\": 8, \"out_split\": $split}" >"$data/config.json"
  "$player" ZOVTEST4 &
  local pid=$!
  own $pid
  has_outputs() { [ -n "$(connected_to 7)" ] && [ -n "$(connected_to 8)" ]; }
  await has_outputs
  timeout 40 jack_rec -f "$HOME/guitars.wav" -b 24 -d 27 "$(connected_to 7)" "$(connected_to 8)" >/dev/null
  close_window 'ZOVELTA KARAOKE'
  ended $pid "the player"
  local from_0_6_s="silenceremove=start_periods=1:start_threshold=-60dB:detection=peak,atrim=start=0.6,"
  paste <(per_second_db "$HOME/guitars.wav" "$from_0_6_s") <(per_second_db "$HOME/guitars.wav" "$from_0_6_s$above_9k") |
    awk '$1 > -60 && $2 != "-inf"' >"$HOME/levels"
  [ -s "$HOME/levels" ] || fail "outputs 7 and 8 stayed silent"
  top_level=$(awk '{ print $2 }' "$HOME/levels" | middle)
  top_share=$(awk '{ print $2 - $1 }' "$HOME/levels" | middle)
}

measure_top_end true
amped_level=$top_level amped_share=$top_share
! grep -q '"Cabinet"' "$data/config.json" || fail "the guitars' amps were kept in the mix"
measure_top_end false
plain_level=$top_level plain_share=$top_share
echo "above 9 kHz: $amped_level dB through the amps, $plain_level dB without;" \
  "against the whole: $amped_share dB through the amps, $plain_share dB without"
awk -v a="$amped_level" -v p="$plain_level" 'BEGIN { exit !(a <= p - 6) }' ||
  fail "the amps took too little of the top end: $amped_level dB against $plain_level dB"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

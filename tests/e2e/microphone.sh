#!/usr/bin/env bash
# A singer on the fifth input of the sound device, heard through the player. A steady 1 kHz tone joined to the
# player's capture port 5 moves the meter "อินพุต 5" of the microphone window, and the vocal strip listening to
# that input plays it on the player's outputs; with the compressor and the effects at 0, the strip's level at
# -6 dB lowers the tone 6 dB, and an equaliser point at 1 kHz raised 12 dB raises it about 12 dB.
#   microphone.sh PLAYER
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
data=$XDG_DATA_HOME/zov-karaoke/data
cd "$HOME"
mkdir -p "$data"

# The vocal strip, on, listening to input 5, at LEVEL dB, its lower middle point at 1 kHz raised EQ dB, with no
# compressor, gate, reverb, chorus, echo or Auto-Tune; the instrument strip off: `strips LEVEL EQ`. The order is
# the stored one of a strip's values.
strips() {
  echo "[[1, $1, 0, 4, -80, 0, $2, 0, 0, 0, 0, 0.6, 0, 0, 0.3, 0.3, 0, 0, 1, 0.35, 1, 110, 1000, 3200, 9000, 1, 1, 0],
         [0, 0, 0, 1, -80, 0, 0, 0, 0, 0.2, 0.15, 0.6, 0.1, 0, 0.3, 0.3, 0, 0, 1, 0.35, 1, 110, 420, 3200, 9000, 1, 1, 0]]"
}
start_player() {
  echo "{\"tour_done\": true, \"audio_steady\": 2, \"lowspec\": true,
         \"mic\": {\"feature\": true, \"enabled\": true, \"start_on\": [true, false], \"strips\": $(strips "$1" "$2")}}" \
    >"$data/config.json"
  "$player" &
  own $!
  await window_of 'ZOVELTA KARAOKE'
  window=$(window_of 'ZOVELTA KARAOKE')
}
stop_player() {
  close_window 'ZOVELTA KARAOKE'
  ended "${owned[-1]}" "the player"
  [ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"
}

# A tone held for ten seconds a beat, at a twentieth of full scale: room above it for 12 dB more.
jack_metro -n singer -f 1000 -A 0.05 -b 6 -D 9990 -a 0.1 -d 0.1 &>/dev/null &
own $!
tone_port() { timeout 10 jack_lsp | grep '^singer:' || { echo "no port of the tone yet" && return 1; }; }
await tone_port
capture_port() {
  timeout 10 jack_lsp | grep -E '^zovelta-karaoke:in[0-9]*_5$' || { echo "the player has no capture port 5" && return 1; }
}
joined() {
  local capture
  capture=$(capture_port) || { echo "$capture" && return 1; }
  timeout 10 jack_lsp -c "$capture" | grep -q '^ *singer:' && return
  timeout 10 jack_connect "$(tone_port)" "$capture" || { echo "the tone could not be joined to $capture" && return 1; }
}

# The level in dB of the 1 kHz band of two seconds of output 1; a recording without the tone was taken while the
# input was still opening, or while a loaded machine held the sound server up, and is taken again.
band_db() {
  ffmpeg -loglevel error -i "$1" -af "bandpass=f=1000:width_type=q:w=6,astats=metadata=1,\
ametadata=print:key=lavfi.astats.Overall.RMS_level:file=-" -f null - |
    sed -n 's/^lavfi.astats.Overall.RMS_level=//p' | tail -1
}
heard() {
  local port level
  port=$(timeout 10 jack_lsp -c system:playback_1 | awk 'NR == 2 && /^ / { print $1 }')
  [ -n "$port" ] || { echo "nothing plays into system:playback_1" && return 1; }
  timeout 20 jack_rec -f "$HOME/$1.wav" -d 2 "$port" >/dev/null || { echo "$port could not be recorded" && return 1; }
  level=$(band_db "$HOME/$1.wav")
  echo "$level" >"$HOME/$1.db"
  awk -v l="$level" 'BEGIN { exit !(l != "" && l != "-inf" && l > -60) }' || { echo "1 kHz at ${level:-nothing} dB" && return 1; }
}

levels=()
for case in "0 0" "-6 0" "0 12"; do
  read -r level eq <<<"$case"
  start_player "$level" "$eq"
  await joined
  await heard "strip"
  levels+=("$(cat "$HOME/strip.db")")
  stop_player
done
echo "the tone flat, at level -6 dB and with +12 dB at 1 kHz: ${levels[*]} dB"
for case in "1 -6 level" "2 12 equaliser"; do
  read -r index gain what <<<"$case"
  awk -v b="${levels[0]}" -v a="${levels[index]}" -v g="$gain" 'BEGIN { d = a - b - g; exit !(d <= 1 && d >= -1) }' ||
    fail "the vocal strip's $what at $gain dB gives the tone ${levels[index]} dB against ${levels[0]} dB flat"
done

#!/usr/bin/env bash
# The detail windows of the mixer change what is heard. On the melody bus's window its sound switch silences
# the melody while the band plays on, and the bus's reset switches it back on.
# On a distorted guitar's window the rock chain puts a compressor and an amp before it, which make the guitars
# (split to outputs 7 and 8) far louder, and the effects switch takes that back; the chain stays in the
# settings.
# The windows stand where they first open, over the docked mixer of a window of its first size.
set -euo pipefail
player=$1
data=$XDG_DATA_HOME/zov-karaoke/data

source "$(dirname "$0")/show_tools.sh"

# A second of outputs N and N + 1 into FILE: record N FILE
record() { timeout 10 jack_rec -f "$HOME/$2" -d 1 "$(connected_to "$1")" "$(connected_to $(($1 + 1)))" >/dev/null; }
# The mean loudness of a recording, in dB.
mean_db() {
  ffmpeg -i "$HOME/$1" -af volumedetect -f null - 2>&1 |
    sed -n 's/.*mean_volume: \(-\?[0-9.]*\) dB/\1/p' | tail -1
}
below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a != "" && b != "" && a < b) }'; }

start_player() {
  mkdir -p "$data"
  echo "{\"tour_done\": true, \"advanced\": true, \"mixer_docked\": true, \"mixer_keep\": true, $1}" >"$data/config.json"
  "$player" ZOVTEST4 &
  pid=$!
  own $pid
  await is_heard
  read -ra frame <<<"$(geometry_of "$(window_of 'ZOVELTA KARAOKE')")"
}
# A point of the player's window, given within it.
click_in() { click_at $((frame[0] + $1)) $((frame[1] + $2)); }
stop_player() {
  close_window 'ZOVELTA KARAOKE'
  ended $pid "the player"
}

# The melody bus, third of the six buses, and its window. With the melody soloed (the S of its strip, the first
# of the channels) it alone is heard, so that the bus's switch leaves silence; the band, heard again once the
# solo is off, plays on with the bus muted.
start_player '"melody_off": false'
click_in 60 413
melody_heard() { record 1 melody.wav && below -45 "$(mean_db melody.wav)"; }
await melody_heard
click_in 1051 434
sleep 0.5 # a window is measured unseen in its first frame
click_in 205 253 # its sound switch
sleep 0.3
record 1 melody_muted.wav
click_in 60 413
sleep 0.3
record 1 band_on.wav
echo "the melody alone: $(mean_db melody.wav) dB, with its bus muted $(mean_db melody_muted.wav) dB; the band then $(mean_db band_on.wav) dB"
below "$(mean_db melody_muted.wav)" -80 || fail "the melody bus's switch left the melody on"
below -45 "$(mean_db band_on.wav)" || fail "the band went with the melody"
xdotool mousemove $((frame[0] + 400)) $((frame[1] + 400))
for _ in 1 2 3 4 5 6 7 8 9 10; do xdotool click 5; done
sleep 0.3
click_in 220 493 # the reset, at the foot of the window
sleep 0.3
stop_player
python3 -c 'import json, sys; sys.exit(json.load(open(sys.argv[1]))["groups"][2]["mute"])' "$data/config.json" ||
  fail "the bus's reset left the melody bus muted"

# The first distorted guitar, third strip of the channels, and its window.
start_player '"out_channels": 8, "out_split": {"on": true, "family_mask": [3, 3, 3, 3, 3, 192, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3]}'
click_in 165 434
sleep 0.5
record 7 plain.wav
click_in 276 411 # the rock chain
sleep 0.5
record 7 rock.wav
click_in 174 381 # the effects switch of the strip
sleep 0.5
record 7 bypassed.wav
plain=$(mean_db plain.wav) rock=$(mean_db rock.wav) bypassed=$(mean_db bypassed.wav)
echo "the guitars: $plain dB plain, $rock dB through the rock chain, $bypassed dB with the effects off"
# The chain's compressor and amp make them far louder; with the effects off they are as they were.
below "$(awk -v p="$plain" 'BEGIN { print p + 8 }')" "$rock" || fail "the rock chain left the guitars as they were"
below "$bypassed" "$(awk -v r="$rock" 'BEGIN { print r - 8 }')" || fail "the effects switch left the chain on"
stop_player
grep -q '"AmpCrunch"' "$data/config.json" || fail "the rock chain was not kept in the settings"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

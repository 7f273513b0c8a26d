#!/usr/bin/env bash
# The docked mixer heard: the instrument test song's piano alone (its strip soloed; it is the song's first
# channel), recorded from the start of the song, falls by the gain its fader is dragged to, as the saved settings
# then hold it, within 0.3 dB; its M silences it. The piano plays without the human feel, the same each time.
# The mixer is opened with Ctrl Up on a window of 1280 x 780.
set -euo pipefail
player=$1
data=$XDG_DATA_HOME/zov-karaoke/data

source "$(dirname "$0")/show_tools.sh"

start_test_song '{"tour_done": true, "mixer_docked": true, "human_keys": 0}'

# The peak of a recording in dB, or -inf: the song plays the same each time, so a start a block late changes
# it not, as it would the loudness of the whole.
level_db() {
  ffmpeg -loglevel error -i "$HOME/$1.wav" -af "astats=metadata=1,ametadata=print:key=lavfi.astats.Overall.Peak_level:file=-" \
    -f null - | sed -n 's/^lavfi.astats.Overall.Peak_level=//p' | tail -1
}

# The piano's strip is the second of the docked mixer: M, S and the fader's knob at 0 dB.
on_window "$window" key ctrl+Up
sleep 1.5
xdotool mousemove $(at 128 413) click 1
sleep 0.5
record_from_start piano
drag 98 497 98 519
record_from_start lowered
xdotool mousemove $(at 98 413) click 1
sleep 0.5
record_from_start muted

close_window 'ZOVELTA KARAOKE'
ended $pid "the player"
stored=$(python3 -c "import json; print(json.load(open('$data/config.json'))['general_mix'][0][0]['gain_db'])")
before=$(level_db piano) after=$(level_db lowered) silent=$(level_db muted)
echo "the piano at $before dB, then at $after dB with its fader at $stored dB; muted $silent dB"
awk -v b="$before" -v a="$after" -v g="$stored" 'BEGIN { d = a - b - g; exit !(g < -1 && d <= 0.3 && d >= -0.3) }' ||
  fail "the piano did not fall by its fader's $stored dB"
awk -v s="$silent" 'BEGIN { exit !(s == "-inf" || s < -90) }' || fail "the piano's M left it heard at $silent dB"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

#!/usr/bin/env bash
# The docked mixer heard: the instrument test song's piano alone (its strip soloed; it is the song's first
# channel), recorded from the start of the song, falls by the gain its fader is dragged to, as the saved settings
# then hold it, within 0.3 dB; its M silences it. The piano plays without the human feel, the same each time, and
# each take is measured over the same five seconds from its first note, wherever in the take that fell.
# The mixer is opened with Ctrl Up on a window of 1280 x 780, and its controls found by what the player lists.
set -euo pipefail
player=$1

source "$(dirname "$0")/show_tools.sh"
source "$(dirname "$0")/mixer_tools.sh"

mixer_on_test_song '{"tour_done": true, "mixer_docked": true, "human_keys": 0}'

# The piano's strip (the second of the docked mixer): its M and S, and the fader's cap at 0 dB.
strip_widget "Grand Piano" "ปิดเสียง"
read -ra piano_m <<<"$widget"
strip_widget "Grand Piano" "โซโล่"
read -ra piano_s <<<"$widget"
strip_fader "Grand Piano"
read -ra cap <<<"$(cap_at 0.69444)"
press "${piano_s[@]}"
await lit "${piano_s[@]}"
take_heard 7 piano
drag_down "${cap[@]}" 22
take_heard 7 lowered
press "${piano_m[@]}"
take 7 muted

close_window 'ZOVELTA KARAOKE'
ended "$player_pid" "the player"
stored=$(python3 -c "import json; print(json.load(open('$data/config.json'))['general_mix'][0][0]['gain_db'])")
before=$(onset_peak piano 5) after=$(onset_peak lowered 5) silent=$(peak_of muted)
echo "the piano at $before dB, then at $after dB with its fader at $stored dB; muted $silent dB"
awk -v b="$before" -v a="$after" -v g="$stored" 'BEGIN { d = a - b - g; exit !(g < -1 && d <= 0.3 && d >= -0.3) }' ||
  fail "the piano did not fall by its fader's $stored dB"
awk -v s="$silent" 'BEGIN { exit !(s == "-inf" || s < -90) }' || fail "the piano's M left it heard at $silent dB"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

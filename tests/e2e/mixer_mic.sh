#!/usr/bin/env bash
# The microphone's strip in the docked mixer: a steady tone at -30 dBFS into the player's first capture port, on a
# strip at 0 dB without its compressor, lights the strip's meter a third of the way up: its bars run the fader's
# height from -48 dB at the foot to +6 dB at the top.
# The mixer is opened with Ctrl Up on a window of 1280 x 780 and scrolled to its end, where the microphone's strip
# stands before the master's; its fader and scale are found by what the player lists.
set -euo pipefail
player=$1

source "$(dirname "$0")/show_tools.sh"
source "$(dirname "$0")/mixer_tools.sh"

# The singer's strip as it comes, but for its compressor, which would lift a quiet voice: what the meter shows is
# the strip's processed sound.
voice='[0, 0, 0, 0, -80, 0, 0, 0, 0, 0, 0.25, 0.6, 0, 0.12, 0.3, 0.3, 0, 0, 1, 0.35, 1, 110, 420, 3200, 9000, 1, 1, 0]'
settings="{\"tour_done\": true, \"mixer_docked\": true,
       \"mic\": {\"feature\": true, \"enabled\": true, \"start_on\": [true, false], \"strips\": [$voice]}}"
mixer_on_test_song "$settings"
on_window "$window" key F7 # the song's own sound would not be told from the tone's

# -30 dBFS is an amplitude of 10^(-30/20); a beat of 999 ms in every second keeps it all but steady.
jack_metro -n mic_tone -f 440 -b 60 -D 999 -A 0.0316228 -a 1 -d 1 >/dev/null &
own $!
await tone_joined mic_tone 1

# Scrolled sideways over a strip's name, where no fader takes the wheel.
widget_at Kick
xdotool mousemove $widget
for _ in $(seq 30); do xdotool click 7; done
xdotool mousemove 0 0

# The meter's bars stand 14 to 4 points in from the fader's right edge, over its whole height.
strip_fader "ไมค์ร้อง"
bars_left=$((fader[0] + fader[2] - 14)) bars_top=${fader[1]} bars_width=10 bars_height=${fader[3]}
# How far up, in dB on the meter's scale, its lit part (green, yellow or red) reaches; nothing while none shows.
lit_db() {
  ffmpeg -loglevel error -f x11grab -video_size "${bars_width}x${bars_height}" \
    -i "$DISPLAY+$bars_left,$bars_top" -frames:v 1 -f rawvideo -pix_fmt rgb24 - |
    od -An -tu1 -v -w3 | awk -v w="$bars_width" -v h="$bars_height" '
      function max(a, b) { return a > b ? a : b }
      function min(a, b) { return a < b ? a : b }
      max(max($1, $2), $3) > 150 && min(min($1, $2), $3) < 110 && !found { found = 1; y = int((NR - 1) / w) }
      END {
        if (!found) { print "nothing lit in the meter" > "/dev/stderr"; exit 1 }
        printf "%.1f\n", (h - y) / h * 54 - 48
      }'
}
near_minus_30() {
  local db
  tone_joined mic_tone 1 || return 1
  db=$(lit_db) || return 1
  echo "the meter reaches $db dB"
  awk -v d="$db" 'BEGIN { exit !(d >= -32 && d <= -28) }'
}
await near_minus_30
echo "$(near_minus_30) for a tone at -30 dBFS"
shots=${ZOV_SHOTS:-$HOME} shot mixer_mic.png
close_window 'ZOVELTA KARAOKE'
ended "$player_pid" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

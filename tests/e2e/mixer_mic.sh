#!/usr/bin/env bash
# The microphone's strip in the docked mixer: a steady tone at -30 dBFS into the player's first capture port, on a
# strip at 0 dB without its compressor, lights the strip's meter up to where -30 dB stands on its fader, whose
# place on the fader goes as the square of (dB + 60) / 72. The fader's scale is read off its +12 and -40 marks.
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

# The fader's +12 and -40 marks stand at these heights of the screen, and its meter bars in these columns, 14 to 4
# points in from its right edge, read over 150 points from just above the +12 mark down.
strip_widget "ไมค์ร้อง" "+12"
read -r _ plus_12 <<<"$widget"
strip_widget "ไมค์ร้อง" "-40"
read -r _ minus_40 <<<"$widget"
strip_fader "ไมค์ร้อง"
bars_left=$((fader[0] + fader[2] - 14)) bars_top=$((plus_12 - 2)) bars_width=10
# How far up, in dB by the fader's law, the meter's green reaches; nothing while no green shows.
lit_db() {
  ffmpeg -loglevel error -f x11grab -video_size "${bars_width}x150" \
    -i "$DISPLAY+$bars_left,$bars_top" -frames:v 1 -f rawvideo -pix_fmt rgb24 - |
    od -An -tu1 -v -w3 | awk -v w="$bars_width" -v y0="$bars_top" -v top12="$plus_12" -v low40="$minus_40" '
      $2 > 150 && $2 > $1 + 40 && !found { found = 1; y = y0 + int((NR - 1) / w) }
      END {
        if (!found) { print "no green in the meter" > "/dev/stderr"; exit 1 }
        low = (20 / 72) ^ 2
        height = (low40 - top12) / (1 - low); bottom = low40 + low * height
        position = (bottom - y) / height
        printf "%.1f\n", position <= 0 ? -60 : 72 * sqrt(position) - 60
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

#!/usr/bin/env bash
# The music player's window as a host meets it, measured on the sound device: a track of ten tones, one at each
# band's centre, plays on double-click; the 1K fader dragged to its top lifts the 1 kHz tone by 12 dB; the
# "Rock" preset moves the ten tones as its bands compute, and still does after a restart; a click on the
# position bar at its middle plays a two-minute track from 1:00. The window is reached from the bottom bar's
# media group on a window of 1280 x 780, and its controls found by what the player lists that it shows. Pictures
# are left in $ZOV_SHOTS.
#   music_player.sh PLAYER
set -euo pipefail
player=$1
shots=${ZOV_SHOTS:-$HOME}
tones=$(dirname "$0")/tones.py

source "$(dirname "$0")/show_tools.sh"
centres=(60 170 310 600 1000 3000 6000 12000 14000 16000)

# Ten tones at -40 dBFS each for a minute and a half; and two minutes whose tone climbs 50 Hz every 5 s,
# 400 Hz around 0:00, 1000 Hz from 0:57.5 to 1:02.5.
mkdir -p "$data" "$HOME/Music"
sum=0
for hz in "${centres[@]}"; do sum="$sum+0.01*sin(2*PI*$hz*t)"; done
ffmpeg -loglevel error -f lavfi -i "aevalsrc=$sum:s=44100:d=90" "$HOME/Music/1 สิบเสียง.flac"
ffmpeg -loglevel error -f lavfi -i "aevalsrc=0.1*sin(2*PI*(400+50*floor((t+2.5)/5))*t):s=44100:d=120" \
  -c:a libmp3lame -b:a 192k "$HOME/Music/2 บันไดเสียง.mp3"
echo "{\"tour_done\": true, \"mp3_volume\": 1, \"mp3_folders\": [\"$HOME/Music\"]}" >"$data/config.json"

start_player() {
  "$player" &
  own $!
  await_window
  read -ra g <<<"$(placed_geometry "$window")"
  ((g[2] == 1280 && g[3] == 780)) || fail "the window is ${g[2]} x ${g[3]}, not 1280 x 780"
  rm -f "$ZOV_SCREEN_LIST"
}
# The media group's button, then the first entry of its menu: the music player.
open_music_player() {
  click_widget "เครื่องเล่นอื่น — คลิกเพื่อเลือก"
  click_widget "เครื่องเล่น MP3 (มินิวินแอมป์)"
  widget_at "ZOV MP3 PLAYER"
}
# A double click on track N of the list, by its name.
tracks=("" "สิบเสียง" "บันไดเสียง")
play_row() {
  widget_at "${tracks[$1]}"
  xdotool mousemove --sync $widget click --repeat 2 --delay 80 1
}
# The player's own port set, the second of its client.
music_port() { grep -m1 '^zovelta-karaoke:out2_1$' < <(jack_ports); }
# SECONDS (3 unless given) of it into $HOME/NAME.wav: `record_once NAME [SECONDS]`. The recorder runs at a higher
# priority, as the player's sound does, with a buffer of 20 s, so that a busy machine holds it up less.
record_once() {
  timeout 20 nice -n -10 jack_rec -B $((20 * 48000)) -f "$HOME/$1.wav" -d "${2:-3}" zovelta-karaoke:out2_1 \
    >"$HOME/rec.said" 2>&1 || fail "the music could not be recorded: $(cat "$HOME/rec.said")"
}
# The same, taken again (up to three times in all) while the recorder lost some of it or the sound server went on
# without a client: a take of steady tones that would read quieter than they sound.
record() {
  local try missed
  for try in 1 2 3; do
    missed=$(unfinished_cycles)
    record_once "$@"
    ! grep -q overruns "$HOME/rec.said" && (($(unfinished_cycles) == missed)) && return
    echo "take $try of $1 was cut short: $(head -1 "$HOME/rec.said")"
  done
}
# The level of each of the ten tones, from half a second into the recording.
levels() { python3 "$tones" levels "$HOME/$1.wav" 0.5 "${centres[@]}"; }
playing_tones() {
  record probe 1
  local heard
  read -ra heard <<<"$(python3 "$tones" levels "$HOME/probe.wav" 0.1 60 1000)"
  awk -v a="${heard[0]}" -v b="${heard[1]}" 'BEGIN { exit !(a > -46 || b > -46) }' ||
    { echo "the 60 Hz and 1 kHz tones at ${heard[*]} dB" && return 1; }
}
# Each pair of level lists differs by the third list, within 0.3 dB: `differ_by WHAT BEFORE AFTER EXPECTED`.
differ_by() {
  awk -v what="$1" -v b="$2" -v a="$3" -v e="$4" 'BEGIN {
    n = split(b, before, " "); split(a, after, " "); split(e, expected, " ")
    for (i = 1; i <= n; i++) {
      d = after[i] - before[i]
      if (d - expected[i] > 0.3 || expected[i] - d > 0.3) {
        printf "%s: the tone %d rose %.2f dB, not %.2f\n", what, i, d, expected[i]; bad = 1
      }
    }
    exit bad
  }'
}

start_player
open_music_player
# The 1K fader stands over its label, as high as the scale beside it.
widget_at 1K
read -r fader_x _ <<<"$widget"
widget_at "0 db"
read -r _ middle <<<"$widget"
widget_at "+12 db"
read -r _ top <<<"$widget"
play_row 1
await music_port
await playing_tones
# A sound server that drops cycles under load spoils a take now and then, and only ever makes it quieter:
# the flat levels are the louder of two takes, tone by tone, and a lifted take that misses is taken again.
record flat
record flat_again
flat=$(paste -d ' ' <(levels flat | tr ' ' '\n') <(levels flat_again | tr ' ' '\n') |
  awk '{ printf "%s%s", (NR > 1 ? " " : ""), ($1 > $2 ? $1 : $2) } END { print "" }')

# The 1K fader, from its middle to beyond its top.
xdotool mousemove --sync "$fader_x" "$middle" mousedown 1 sleep 0.2 mousemove "$fader_x" $((middle - 25)) sleep 0.2 \
  mousemove "$fader_x" $((top - 30)) sleep 0.2 mouseup 1
sleep 1
record lifted
read -ra before <<<"$flat"
lift() { awk -v b="${before[4]}" -v a="${after[4]}" 'BEGIN { d = a - b; exit !(d >= 11.7 && d <= 12.3) }'; }
for take in 1 2 3; do
  read -ra after <<<"$(levels lifted)"
  lift && break
  echo "take $take: the 1 kHz tone at ${after[4]} dB, from ${before[4]} flat"
  [ "$take" = 3 ] || record lifted
done
lift || fail "the 1K fader at its top lifted 1 kHz from ${before[4]} to ${after[4]} dB"
shot music_fader.png

# "Rock", from the presets' list scrolled down.
click_widget PRESETS
widget_at Classical
xdotool mousemove $widget click --repeat 10 --delay 50 5
sleep 0.7
click_widget Rock
# The track of a minute and a half, which a loaded machine may have played to its end by now, from its start.
play_row 1
await playing_tones
record rock
rock=$(levels rock)
expected=$(python3 "$tones" equaliser 48000 8 4 -5 -8 -3 4 8 11 11 11)
said=$(differ_by "Rock" "$flat" "$rock" "$expected") || fail "$said"
shot music_rock.png

# A click in the middle of the position bar of the two-minute track.
play_row 2
sleep 1.5
widget_rect bar-slider --kind mark
read -ra bar <<<"$widget"
click_at $((bar[0] + bar[2] / 2)) $((bar[1] + bar[3] / 2))
sleep 0.6
record_once seek 1.5
heard=$(python3 "$tones" strongest "$HOME/seek.wav" 0.1 $(seq 400 50 1600))
[ "$heard" = 1000 ] || fail "after a click at the middle of the bar the track played ${heard} Hz, not 1000 Hz (1:00)"

close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the player"
stored=$(python3 -c "import json, sys; print(*('%g' % v for v in json.load(open(sys.argv[1]))['mp3_eq']))" \
  "$data/config.json")
expect "the stored bands" "$stored" "8 4 -5 -8 -3 4 8 11 11 11"

# After a restart the ten tones sound as Rock left them.
start_player
open_music_player
play_row 1
await music_port
await playing_tones
record restarted
said=$(differ_by "Rock after a restart" "$flat" "$(levels restarted)" "$expected") || fail "$said"
shot music_restarted.png
close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

#!/usr/bin/env bash
# Between songs and inside one, as a host meets it: with the queue empty the intermission music plays on the
# sound device at its volume (a 600 Hz tone at -20 dBFS, at a volume of 0.5, comes out 6 dB down), and gives
# way to a song; a song cut from 0:30 to 1:00 starts at 0:30 and ends at 1:00, four seconds before its own
# end, with the next song of the queue following.
#   between_songs.sh PLAYER
set -euo pipefail
player=$1
tones=$(dirname "$0")/tones.py

source "$(dirname "$0")/show_tools.sh"

mkdir -p "$data" "$HOME/Music"
ffmpeg -loglevel error -f lavfi -i "aevalsrc=0.1*sin(2*PI*600*t):s=44100:d=300" "$HOME/Music/เพลงคั่น.flac"
# The instrument test song lasts 1:04.8.
cat >"$data/config.json" <<SETTINGS
{"tour_done": true, "inter_on": true, "inter_paths": ["$HOME/Music"], "inter_volume": 0.5,
 "song_cuts": [{"uid": "ZOVTEST2", "start": 30, "end": 60}]}
SETTINGS

"$player" &
own $!
await_window

# The intermission's port set is the second of the player's client: the songs have the first.
music_port() { grep -m1 '^zovelta-karaoke:out2_1$' < <(jack_ports); }
tone_level() {
  timeout 20 jack_rec -f "$HOME/$1.wav" -d 3 zovelta-karaoke:out2_1 >/dev/null || return 1
  python3 "$tones" levels "$HOME/$1.wav" 0.5 600
}
intermission_heard() {
  local level
  level=$(tone_level intermission) || { echo "nothing to record" && return 1; }
  awk -v l="$level" 'BEGIN { exit !(l > -30) }' || { echo "the tone at $level dB" && return 1; }
}
# -20 dBFS at a volume of 0.5: -26 dB. A loaded machine can leave gaps in a take, which pull its level down, so a
# take is made again until one holds none; the next must then be as loud.
at_its_level() {
  local level
  level=$(tone_level intermission) || { echo "nothing to record" && return 1; }
  awk -v l="$level" 'BEGIN { exit !(l >= -26.3 && l <= -25.7) }' ||
    { echo "the tone at $level dB, not -26.0" && return 1; }
}
await music_port
await intermission_heard
await at_its_level
level=$(tone_level intermission)
awk -v l="$level" 'BEGIN { exit !(l >= -26.3 && l <= -25.7) }' ||
  fail "the intermission music came out at $level dB, not -26.0 (-20 dBFS at a volume of 0.5)"

type_title() { on_window "$window" type --delay 60 "$1" && xdotool key Return; }
type_title "instrument test"
# "UID PLAYING POS" of the show that the player keeps, or what stands in the way.
show_now() {
  python3 - "$data/session.json" <<'PY'
import json, sys
try:
    show = json.load(open(sys.argv[1]))
except (OSError, ValueError) as error:
    sys.exit(f"no show yet: {error}")
print(show["song"]["uid"] if show.get("song") else "-", str(show.get("playing")).lower(), show.get("pos"))
PY
}
song_on() {
  local now
  now=$(show_now) || { echo "$now" && return 1; }
  [[ $now == "$1 true "* ]] || { echo "the show holds $now" && return 1; }
}
await song_on ZOVTEST2
quiet() {
  local level
  level=$(ffmpeg -i "$HOME/quiet.wav" -af volumedetect -f null - 2>&1 | sed -n 's/.*max_volume: \(.*\) dB/\1/p')
  awk -v l="${level:--inf}" 'BEGIN { exit !(l == "-inf" || l < -80) }' || { echo "it still sends $level dB" && return 1; }
}
yielded() {
  # Its port may be gone with its output.
  music_port >/dev/null || return 0
  timeout 20 jack_rec -f "$HOME/quiet.wav" -d 1 zovelta-karaoke:out2_1 >/dev/null || return 0
  quiet
}
await yielded
type_title "drum test"
await show_matches '"queue":\[[^]]*"ZOVTEST1"'

# Where the cut song stands at each save of the show, until the next song has taken over.
positions=() last=
deadline=$((SECONDS + patience))
until song_on ZOVTEST1 >/dev/null; do
  ((SECONDS < deadline)) || fail "the next song did not follow within $patience s; the song stood at ${positions[*]}"
  position=$(show_now 2>/dev/null | awk '$1 == "ZOVTEST2" && $2 == "true" { print $3 }') || true
  [ -z "$position" ] || [ "$last" = "$position" ] || positions+=("$position")
  last=${position:-$last}
  sleep 0.2
done
echo "the cut song stood at ${positions[*]} s"
((${#positions[@]} >= 3)) || fail "too few saves of the show to tell where the song played: ${positions[*]}"
awk -v first="${positions[0]}" -v last="${positions[-1]}" 'BEGIN { exit !(first >= 29.5 && first <= 38 &&
  last >= 52 && last <= 60.5) }' || fail "the song cut to 0:30-1:00 played from ${positions[0]} to ${positions[-1]} s"

close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

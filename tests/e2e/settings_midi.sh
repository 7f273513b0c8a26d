#!/usr/bin/env bash
# The MIDI and learn cards of the settings window as a host meets them, in English, with a MIDI keyboard of the
# test's on the sound server. Found by the card's search button and switched on, the keyboard's port shows on the
# learn card the last message it sent; a knob (CC 7) taught for the music volume moves it, on the screen and in
# config.json at the next save; a pad (note 60) taught to raise the key plays no note while it is bound, and plays
# one again once its forget button is clicked. Pictures are left in $ZOV_SHOTS.
#   settings_midi.sh PLAYER MIDI_INTO_JACK
set -euo pipefail
player=$1
keyboard=$2
shots=${ZOV_SHOTS:-$HOME}
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

# The light knob of a switch that is off.
knob="204 210 232"

# The keyboard, fed line by line through a pipe that the script holds open: `play MESSAGE`; `last_sent MESSAGE`
# tells whether its log says that it sent that one last.
mkfifo "$HOME/keys.fifo"
exec {keys}<>"$HOME/keys.fifo"
play() { echo "$*" >&"$keys"; }
last_sent() {
  grep -q ": $1\$" < <(grep '^sent ' "$HOME/keys.log" | tail -1) ||
    { echo "the keyboard said last: $(tail -1 "$HOME/keys.log")" && return 1; }
}
# Three seconds of what the player sends to the first output into $HOME/heard.wav, with key 60 struck at VELOCITY
# once the recorder listens, so that a busy machine does not let the note fade before the take begins:
# `strike VELOCITY`. It returns 2 when no take could be made, which says nothing either way.
strike() {
  local port recorder try
  port=$(jack_ports -c system:playback_1 | awk 'NR == 2 && /^ / { print $1 }')
  [ -n "$port" ] || { echo "nothing plays into system:playback_1" && return 2; }
  timeout 20 jack_rec -f "$HOME/heard.wav" -d 3 "$port" >/dev/null &
  recorder=$!
  for try in $(seq 50); do
    (($(jack_ports -c "$port" | wc -l) > 2)) && break
    sleep 0.2
  done
  play on 1 60 "$1"
  sleep 0.3
  play off 1 60
  wait "$recorder" || { echo "$port could not be recorded" && return 2; }
}
# The key is heard, or with the pad bound to an action it is not.
note_heard() {
  strike 100 || return 1
  has_sound "$HOME/heard.wav"
}
quiet() {
  strike 90 || return
  ! has_sound "$HOME/heard.wav"
}
# The setting KEY of config.json, as Python prints it; `stores KEY REGEX` tells whether it matches, and says what it
# is when it does not.
stored() { python3 -c "import json, sys; print(json.load(open(sys.argv[1])).get(sys.argv[2]))" "$data/config.json" "$1"; }
stores() {
  local value
  value=$(stored "$1" 2>&1) || true
  [[ $value =~ $2 ]] || { echo "config.json holds $1 = $value" && return 1; }
}

# A MESSAGE that the sound server may have dropped on a busy machine is sent again until the player shows what it
# says, as SHOWN in the list of what it shows: `delivered MESSAGE SHOWN`, waited for as `await` waits.
delivered() {
  listed "$2" >/dev/null 2>&1 && return
  play "$1"
  sleep 1
  listed "$2" >/dev/null 2>&1 || { echo "the player shows no \"$2\" after $1" && return 1; }
}
# The same for a message taught to the learn card, whose new row may stand below the page's foot: the page is
# turned down a little each time it does not show. `taught MESSAGE... SHOWN`
taught() {
  local message
  listed "${*: -1}" >/dev/null 2>&1 && return
  for message in "${@:1:$#-1}"; do play "$message"; done
  sleep 1
  listed "${*: -1}" >/dev/null 2>&1 && return
  turn_page_down
  echo "the player shows no \"${*: -1}\" after ${*:1:$#-1}" && return 1
}

start_player '{"tour_done": true, "language": "English", "test_songs_added": true, "advanced": true}'
read -ra geometry <<<"$(geometry_of "$window")"
on_window "$window" key ctrl+comma
click_widget "Audio output"
# No MIDI port is there yet: the lists are taken when the section first opens. A machine without ALSA's
# sequencer says so, in RtMidi's words.
if [ -e /dev/snd/seq ]; then
  scroll_to_widget "No MIDI device found" 24
else
  scroll_to_widget "MIDI is not available" 24
fi
scroll_to_widget "MIDI Output"
shot midi_none.png

"$keyboard" zov-keys 900 <"$HOME/keys.fifo" 2>"$HOME/keys.log" &
own $!
port_there() { grep -qx 'zov-keys:out' < <(jack_ports) || { echo "no zov-keys:out among the ports" && return 1; }; }
await port_there

# The card's search button, right of its title "MIDI", above the output's row: dark, in the card's lighter fill.
read -r output_x output_y <<<"$widget"
search=$(centre_of_colour $((output_x - 80)) $((output_y - 100)) 300 60 "3 4 9" 300) ||
  fail "no search button above the MIDI Output row"
click_at $search
xdotool mousemove 0 0
widget_at "zov-keys:out"
read -r port_x port_y <<<"$widget"
shot midi_found.png
# Its switch, left of its name.
switch=$(centre_of_colour $((port_x - 220)) $((port_y - 16)) 220 32 "$knob" 100) || fail "no switch beside zov-keys:out"
click_at $switch
xdotool mousemove 0 0
joined() { grep -q 'is joined' "$HOME/keys.log" || { echo "the keyboard said: $(cat "$HOME/keys.log")" && return 1; }; }
await joined
scroll_to_widget "No signal yet"
shot midi_on.png
# A note held down is shown, and heard; it is played again at each look, since the player's bank may still be
# loading when the first comes.
await delivered "on 1 60 100" "Last signal: Channel 1 · note on 60 · velocity 100"
shot midi_last.png
play off 1 60
await note_heard

# The knob taught for the music volume, on the learn card's row below.
scroll_to_widget "Add a control"
read -r add_x add_y <<<"$widget"
# Right of the row's label, the button and the list of actions.
teach() {
  click_widget "Teach"
  xdotool mousemove 0 0
  # It waits for a signal, outlined in green.
  await waits_for_a_signal
}
waits_for_a_signal() { centre_of_colour $((add_x + 150)) $((add_y - 20)) 700 60 "46 213 115" 300 >/dev/null; }
teach
shot midi_teach.png
await taught "cc 1 7 30" "MIDI channel 1 · knob / slider CC 7"
shot midi_learned.png
# Learning took that message; the next moves the volume from 80 % to 50 %.
await delivered "cc 1 7 64" "CC 7 · value 64"
await stores volume '^0\.50'
await stores midi_binds "^\[\{'trigger': \{'Cc': \{'ch': 0, 'num': 7\}\}, 'action': 'MasterVolume'\}\]$"

# The pad taught to raise the key plays no note while it is bound.
scroll_to_widget "Add a control"
read -r add_x add_y <<<"$widget"
# The list of actions on the row shows the knob's action, which its binding's row below names too.
click_widget "Overall music volume (VOL)" 0
click_widget "Key up one step"
xdotool mousemove 0 0
teach
await taught "on 1 60 100" "off 1 60" "MIDI channel 1 · note / pad 60"
# The card that follows shows, and with it the whole of the pad's row.
scroll_to_widget "SoundFont and instrument sounds"
widget_at "MIDI channel 1 · note / pad 60"
read -r pad_x pad_y <<<"$widget"
shot midi_pad.png
await last_sent "off 1 60"
# The pad struck again, at another velocity, so that the player is seen to have had it.
for try in 1 2 3; do
  code=0
  quiet >"$HOME/bound.said" || code=$?
  ((code == 2)) || break
done
((code == 0)) || fail "the pad bound to the key played its note: $(cat "$HOME/bound.said")"
await delivered "on 1 60 90" "Last signal: Channel 1 · note on 60 · velocity 90"

# A binding's forget button, right of its text, given by its middle, at the end of the row: dark, in the card's
# lighter fill. The page, 940 points wide, stands in the middle of the window; its cards end some 30 points short
# of its edge.
forget() {
  local button
  button=$(centre_of_colour "$1" $(($2 - 16)) $((geometry[0] + geometry[2] / 2 + 440 - $1)) 32 "3 4 9" 300) ||
    fail "no forget button right of $1 $2"
  click_at $button
  xdotool mousemove 0 0
}
forget "$pad_x" "$pad_y"
await note_heard
widget_at "MIDI channel 1 · knob / slider CC 7"
forget $widget
widget_at "No control has been taught yet"
shot midi_forgotten.png
# The knob no longer moves the volume: the music volume of the general section stays at 50.
await delivered "cc 1 7 100" "CC 7 · value 100"
sleep 1
click_widget "General settings"
widget_at "Music volume"
read -r music_x music_y <<<"$widget"
shown_volume() {
  lines_in "$window" $((music_x - geometry[0] + 150)) $((music_y - geometry[1] - 25)) 700 60 >"$HOME/volume.seen"
  grep -qw '50' "$HOME/volume.seen" || { echo "the row shows: $(tr '\n' '|' <"$HOME/volume.seen")" && return 1; }
}
await shown_volume
shot midi_volume.png

close_window 'ZOVELTA KARAOKE'
ended "${owned[0]}" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"
stores volume '^0\.50' || fail "$(stores volume '^0\.50')"
stores midi_binds '^\[\]$' || fail "$(stores midi_binds '^\[\]$')"
stores midi_ins "^\['zov-keys:out'\]$" || fail "$(stores midi_ins "^\['zov-keys:out'\]$")"

# What the mixer's checks share: the player on the instrument test song with the docked mixer open, clicks at
# places of its window, and takes of the sound device. Sourced after show_tools.sh, never run.

# Starts $player on the instrument test song with SETTINGS as its config.json, waits until it is heard and opens the
# docked mixer with Ctrl Up: `mixer_on_test_song SETTINGS`. It leaves the player in `player_pid`, its window in
# `window` and the window's place ("X Y W H") in `place`.
mixer_on_test_song() {
  start_test_song "${1:-}"
  player_pid=$pid
  place=("${geometry[@]}")
  on_window "$window" key ctrl+Up
  sleep 1.5
}

# Where the docked mixer's body stands in the window of 1280 x 780 that the checks open: within its frame's
# margins, so its left and right edges and its top, below the docked panel's top edge. The checks give every place
# of the mixer from these, so that a change of the frame moves these numbers alone.
body_left=16 body_right=1264 body_top=266
# "X Y" within the window of a place of the mixer, given from its body's left edge and top: `from_left X Y`
from_left() { echo $((body_left + $1)) $((body_top + $2)); }
# The same from the body's right edge, where the title row ends, and the strips too once they are scrolled to
# their end: `from_right X Y`
from_right() { echo $((body_right - $1)) $((body_top + $2)); }

# A click at X Y within the window, given time to take effect.
press() {
  xdotool mousemove $((place[0] + $1)) $((place[1] + $2)) click 1
  sleep 0.6
}

# SECONDS of the first two outputs into $HOME/NAME.wav, from a second before the song starts again from its
# beginning: `take SECONDS NAME`. The recorder of the take before may still be leaving the sound server, or the
# player opened its output again under new names while the take ran (`still_the_ports`); then the song starts again.
take() {
  local ports try=0 recorder missed cut=0
  while ((try < 3)); do
    on_window "$window" key F7
    sleep 0.5
    ports=$(first_two_outputs)
    missed=$(unfinished_cycles)
    # shellcheck disable=SC2086
    timeout 40 nice -n -10 jack_rec -f "$HOME/$2.wav" -d $(($1 + 1)) $ports >"$HOME/rec.said" 2>&1 &
    recorder=$!
    sleep 1
    on_window "$window" key F5
    if wait "$recorder" && still_the_ports "$ports"; then
      # A take in which the loaded sound server went on without a client lacks a cycle, which can cut a note's
      # onset: it is taken again, up to three times, and the last one kept.
      (($(unfinished_cycles) == missed || ++cut > 3)) && return
    else
      ((++try))
    fi
    sleep 1
  done
  fail "$2 could not be recorded from $ports: $(cat "$HOME/rec.said")"
}

# The peak in dB of a take, or of its first SECONDS, or -inf: `peak_of NAME [SECONDS]`
peak_of() {
  ffmpeg -loglevel error -t "${2:-600}" -i "$HOME/$1.wav" \
    -af "astats=metadata=1,ametadata=print:key=lavfi.astats.Overall.Peak_level:file=-" -f null - |
    sed -n 's/^lavfi.astats.Overall.Peak_level=//p' | tail -1
}
# The filter that keeps SECONDS of a take from its first sound on: two takes then hold the same notes, however
# late a loaded machine started the song in each, and however many notes a late recorder missed.
from_onset() { echo "silenceremove=start_periods=1:start_threshold=-70dB:detection=peak,atrim=duration=$1"; }
# The peak in dB of SECONDS of a take from its first sound, or -inf: `onset_peak NAME SECONDS`
onset_peak() {
  ffmpeg -loglevel error -i "$HOME/$1.wav" \
    -af "$(from_onset "$2"),astats=metadata=1,ametadata=print:key=lavfi.astats.Overall.Peak_level:file=-" -f null - |
    sed -n 's/^lavfi.astats.Overall.Peak_level=//p' | tail -1 | grep . || echo -inf
}
# Whether a take, or its first SECONDS, is silent: `silent NAME [SECONDS]`
silent() { awk -v p="$(peak_of "$1" "${2:-600}")" 'BEGIN { exit !(p == "-inf" || p < -70) }'; }
# The same as `take`, for a take that must be heard: one that a loaded machine left silent is taken again.
take_heard() {
  local try
  for try in 1 2 3; do
    take "$@"
    silent "$2" || return 0
  done
  fail "nothing was heard in $2"
}

# Whether the switch at X Y of the window shows lit: green, as an S that is on. A loaded machine may take its
# time over a click.
lit() {
  local rgb
  rgb=$(ffmpeg -loglevel error -f x11grab -video_size 1x1 -i "$DISPLAY+$((place[0] + $1)),$((place[1] + $2 - 5))" \
    -frames:v 1 -f rawvideo -pix_fmt rgb24 - | od -An -tu1 -w3)
  echo "the switch shows $rgb"
  awk -v c="$rgb" 'BEGIN { split(c, v, " "); exit !(v[2] > 110 && v[2] > v[1] + 40) }'
}
unlit() { ! lit "$@" >/dev/null; }

# The peak in dB of a take within a narrow band around HZ: `band_db NAME HZ`
band_db() {
  local stats="astats=metadata=1,ametadata=print:key=lavfi.astats.Overall.Peak_level:file=-"
  ffmpeg -loglevel error -i "$HOME/$1.wav" -af "bandpass=f=$2:width_type=q:w=20,$stats" -f null - |
    sed -n 's/^lavfi.astats.Overall.Peak_level=//p' | tail -1
}
# Whether one band level is at least DB above another: `louder HIGH LOW DB`
louder() { awk -v h="$1" -v l="$2" -v d="$3" 'BEGIN { exit !(l == "-inf" ? h != "-inf" : h - l >= d) }'; }

# SECONDS of the first two outputs into $HOME/NAME.wav as the song plays on, without starting it again:
# `listen SECONDS NAME`. A take that a loaded machine left silent is taken again.
listen() {
  local ports try
  for try in 1 2 3; do
    ports=$(first_two_outputs)
    # shellcheck disable=SC2086
    timeout 40 jack_rec -f "$HOME/$2.wav" -d "$1" $ports >"$HOME/rec.said" 2>&1 && still_the_ports "$ports" &&
      ! silent "$2" && return
    sleep 1
  done
  fail "nothing was heard in $2 from $ports: $(cat "$HOME/rec.said")"
}

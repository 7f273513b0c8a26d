# What the mixer's checks share: the player on the instrument test song with the docked mixer open, its controls
# found by what the player lists that it shows, and takes of the sound device. Sourced after show_tools.sh, never
# run.

# Starts $player on the instrument test song with SETTINGS as its config.json, waits until it is heard and opens the
# docked mixer with Ctrl Up: `mixer_on_test_song SETTINGS`. It leaves the player in `player_pid` and its window in
# `window`, and waits until the mixer's reset shows.
mixer_on_test_song() {
  start_test_song "${1:-}"
  player_pid=$pid
  on_window "$window" key ctrl+Up
  widget_at "รีเซ็ตค่าเริ่มต้น"
}

# A control of the mixer's strip whose name band shows NAME (or holds it), found by its text or hover text:
# `strip_widget NAME TEXT [NTH]` leaves its centre "X Y" on the screen in `widget`, as `widget_at` does. The
# mixer marks each strip's column.
strip_widget() { widget_at "$2" "${3:-0}" --in "mixer-strip:$1"; }
# The fader of the strip NAME, by its hover text (TIP, or the channels' and the microphone's), as "X Y W H" on
# the screen in `fader`: `strip_fader NAME [TIP]`
strip_fader() {
  widget_rect "${2:-ลากเพื่อปรับ}" 0 --in "mixer-strip:$1"
  read -ra fader <<<"$widget"
}
# Where on the screen the cap of that fader stands at a place of its travel, from 0 at its foot to 1 at its top
# (0 dB is 25/36): `cap_at PLACE` prints "X Y". The cap runs 12 points in from the fader's left edge.
cap_at() {
  awk -v p="$1" -v x="${fader[0]}" -v y="${fader[1]}" -v h="${fader[3]}" \
    'BEGIN { printf "%d %d\n", x + 12, y + h - p * h + 0.5 }'
}

# A drag with the first button from X Y on the screen straight down by PIXELS, by way of the middle:
# `drag_down X Y PIXELS`
drag_down() {
  xdotool mousemove "$1" "$2" mousedown 1
  sleep 0.3
  xdotool mousemove "$1" $(($2 + $3 / 2))
  sleep 0.3
  xdotool mousemove "$1" $(($2 + $3))
  sleep 0.3
  xdotool mouseup 1
  sleep 0.5
}

# A click at X Y on the screen, given time to take effect.
press() {
  xdotool mousemove "$1" "$2" click 1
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

# Whether the switch at X Y of the screen shows lit: green, as an S that is on. A loaded machine may take its
# time over a click.
lit() {
  local rgb
  rgb=$(ffmpeg -loglevel error -f x11grab -video_size 1x1 -i "$DISPLAY+$1,$(($2 - 5))" \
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

#!/usr/bin/env bash
# The drum machine and the drum pads as a host meets them: F4 opens its window, F12 with a digit starts a
# rhythm whose kicks fall on its beat, F12 with 0 stops it, Alt M clicks the bar's first beat higher, and over
# the drum pads (F10) a letter plays its drum at once, under a Thai and a Lao keyboard layout too, since the
# pads go by the key's place. Then the click goes where its stored route sends it.
#   practice.sh PLAYER
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"

start_player '{"tour_done": true, "advanced": true}'
read -r left top _ _ <<<"$(geometry_of "$window")"

# SECONDS of what the player sends to the first output, into FILE. A loaded sound server now and then fails to
# take the recorder in ("Cannot open jackrec client"), which is tried again, up to three times.
record() {
  local port try
  for try in 1 2 3; do
    port=$(jack_ports -c system:playback_1 | awk 'NR == 2 && /^ / { print $1 }')
    [ -n "$port" ] || fail "nothing plays into system:playback_1"
    timeout 20 nice -n -10 jack_rec -f "$2" -d "$1" "$port" >/dev/null && return
    sleep 1
  done
  fail "$port could not be recorded in three tries"
}

# The median time between the kicks of a recording: what lies below 120 Hz, where the kick is loudest, rising
# out of quiet.
kick_spacing() {
  ffmpeg -loglevel error -i "$1" -af lowpass=f=120,lowpass=f=120 -ac 1 -ar 8000 -f s16le - | python3 -c '
import array, sys
samples = array.array("h", sys.stdin.buffer.read())
step = 80  # 10 ms
levels = [max(abs(s) for s in samples[i:i + step]) for i in range(0, len(samples) - step, step)]
top = max(levels) or 1
onsets, quiet = [], True
for i, level in enumerate(levels):
    if quiet and level > 0.5 * top:
        onsets.append(i * 0.01)
        quiet = False
    elif level < 0.25 * top:
        quiet = True
gaps = sorted(b - a for a, b in zip(onsets, onsets[1:]))
print(f"{gaps[len(gaps) // 2]:.3f}" if gaps else "none")'
}

# The time between the kicks of SECONDS recorded into FILE, between LOW and HIGH, or fails saying WHAT. The
# clocks keep the wall's time and the recording counts the sound server's frames; on a loaded machine its
# dummy driver drops and delays cycles, and goes on without a recorder that has not finished its cycle, which
# draws the kicks together. A recording that misses is made again, up to three times; one that the server cut
# short does not count, and is made again while the patience lasts.
kicks_apart() {
  local seconds=$1 file=$2 low=$3 high=$4 what=$5 spacing clean=0 seen=() missed deadline=$((SECONDS + patience))
  while ((clean < 3 && SECONDS < deadline)); do
    missed=$(unfinished_cycles)
    record "$seconds" "$file"
    spacing=$(kick_spacing "$file")
    (($(unfinished_cycles) == missed)) || { seen+=("($spacing, cut short)") && continue; }
    awk -v s="$spacing" -v l="$low" -v h="$high" 'BEGIN { exit !(s > l && s < h) }' && return
    seen+=("$spacing")
    ((++clean))
  done
  fail "$what: ${seen[*]} s apart in $((clean)) whole recordings"
}

# F12 with 1, the ramwong at 108 beats a minute: a kick every 0.556 s, told from the 120 a rhythm starts at.
on_window "$window" key F4
on_window "$window" keydown F12 key 1 keyup F12
await is_heard # once the bank is in
kicks_apart 4 "$HOME/ramwong.wav" 0.525 0.6 "the ramwong's kicks should be 0.556 s apart"

# Shift, F12 and 3: the waltz, a kick on the first of each bar of three, 1.875 s apart.
on_window "$window" keydown F12 key shift+3 keyup F12
sleep 2
kicks_apart 7 "$HOME/waltz.wav" 1.78 1.97 "the waltz's kicks should be 1.875 s apart"

# F12 held with 0 stops it all.
on_window "$window" keydown F12 key 0 keyup F12
sleep 0.5
! is_heard >/dev/null || fail "the rhythm plays on after F12 0"

# Alt M starts the metronome: of four beats the first clicks at 1600 Hz, the rest at 1100 Hz.
on_window "$window" key alt+m
await is_heard
# As with the kicks, a recording that the loaded sound server cut short is made again, up to three times.
metronome_clicks() {
  record 4 "$HOME/metronome.wav"
  ffmpeg -loglevel error -i "$HOME/metronome.wav" -ac 1 -ar 16000 -f s16le - | python3 -c '
import array, math, sys
samples = array.array("h", sys.stdin.buffer.read())
def power(start, hz, length=320):  # 20 ms
    w = 2 * math.cos(2 * math.pi * hz / 16000)
    a = b = 0.0
    for s in samples[start:start + length]:
        a, b = s + w * a - b, a
    return a * a + b * b - w * a * b
step = 160
levels = [max(abs(s) for s in samples[i:i + step]) for i in range(0, len(samples) - step, step)]
top = max(levels) or 1
heard, quiet = [], True
for i, level in enumerate(levels):
    if quiet and level > 0.3 * top:
        heard.append("A" if power(i * step, 1600) > power(i * step, 1100) else "b")
        quiet = False
    elif level < 0.1 * top:
        quiet = True
print("".join(heard))'
}
seen=()
for _ in 1 2 3; do
  clicks=$(metronome_clicks)
  [[ $clicks =~ Abbb ]] && break
  seen+=("$clicks")
done
[[ $clicks =~ Abbb ]] || fail "the metronome clicked ${seen[*]} in three recordings (A at 1600 Hz, b at 1100 Hz)"
on_window "$window" key alt+m
sleep 0.5

# Over the pads, Z plays the kick at once; under Thai and Lao layouts too. The key is sent by its place, 52, as
# a keyboard would: a name would be typed by whatever key the layout gives it.
on_window "$window" key F10
xdotool mousemove --sync $((left + 300)) $((top + 250))
# A loaded machine may join the recorder after the key, or show the pads late: each layout has three takes.
for layout in us th la; do
  set_layout "$layout"
  heard=
  for _ in 1 2 3; do
    (sleep 0.4 && on_window "$window" key 52) &
    record 1.5 "$HOME/pad-$layout.wav"
    wait $!
    has_sound "$HOME/pad-$layout.wav" >/dev/null && heard=yes && break
  done
  [ -n "$heard" ] || fail "Z over the drum pads played nothing under the $layout layout, in three takes"
done
set_layout us

close_window 'ZOVELTA KARAOKE'
ended "${owned[0]}" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

# The loudest level in dB of each of the first four outputs while the metronome clicks, on one line.
click_levels() {
  local ports=() n port try
  for n in 1 2 3 4; do
    port=$(jack_ports -c "system:playback_$n" | awk 'NR == 2 && /^ / { print $1 }')
    [ -n "$port" ] || fail "nothing plays into system:playback_$n"
    ports+=("$port")
  done
  for try in 1 2 3; do
    timeout 20 nice -n -10 jack_rec -f "$HOME/route.wav" -d 2 "${ports[@]}" >/dev/null && break
    ((try < 3)) || fail "${ports[*]} could not be recorded in three tries"
    sleep 1
  done
  for n in 0 1 2 3; do
    ffmpeg -i "$HOME/route.wav" -af "pan=mono|c0=c$n,volumedetect" -f null - 2>&1 |
      awk '/max_volume/ { printf "%d ", $5 }'
  done
}

# Where the click goes, as stored: Split puts it on the right alone, Pair on outputs 3 and 4 alone, and a stored
# device that has gone leaves it mixed with the music, with a report that says so. The player has four outputs.
for route in Split Pair Device; do
  rm -rf "$data/reports"
  echo "{\"tour_done\": true, \"advanced\": true, \"out_channels\": 4, \"click_route\": \"$route\",
        \"click_device\": \"Gone USB\"}" >"$data/config.json"
  "$player" &
  own $!
  await_window
  on_window "$window" key alt+m
  sleep 1  # the left output may rightly be silent, so what is heard there cannot tell when it starts
  read -r first second third fourth <<<"$(click_levels)"
  case $route in
    Split) heard=$((first < -60 && second > -30)) ;;
    Pair) heard=$((first < -60 && second < -60 && third > -30 && fourth > -30)) ;;
    Device) heard=$((first > -30 && second > -30 && third < -60)) ;;
  esac
  [ "$heard" = 1 ] || fail "with the $route route the outputs peak at $first $second $third $fourth dB"
  if [ "$route" = Device ]; then
    grep -qs 'Gone USB' "$data"/reports/*.json || fail "no report tells that the metronome's device has gone"
  fi
  close_window 'ZOVELTA KARAOKE'
  ended "${owned[-1]}" "the player"
done

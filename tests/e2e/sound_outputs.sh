#!/usr/bin/env bash
# Where the sound goes, heard on the sound server's outputs. With the drums split off to their own pair, as
# the output split's "Drums apart" stores it, a drum song sounds on outputs 3 and 4 and not at all on 1 and 2; a
# band's music sent to 3 and 4, whose mono switch is on, is one signal there, sample for sample. The seven DJ pads
# of the drum pads window play their whole sounds, each as long as its length gives and peaking at 0.9, and the
# first then the host's own MP3 set through the pad's menu and the file dialog. In the output split window, "Fine,
# 8 pairs" clicked puts the band's guitars on outputs 7 and 8, "Reset" clicked puts everything back on 1 and 2 and
# stores the split and the channel count as a player that was never given them does, and "Drums apart" clicked
# puts a drum song on 3 and 4 alone.
#   sound_outputs.sh PLAYER
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
songs=$(dirname "$player")/songs/ZOV\ Test
cd "$HOME"
mkdir -p "$data"

# Outputs N... for SECONDS, as the channels of FILE; each must have a player's port joined to it:
# `record_outputs SECONDS FILE N...`, and `record_four SECONDS FILE` for the first four.
record_outputs() {
  local ports=() n port
  for n in "${@:3}"; do
    port=$(jack_ports -c "system:playback_$n" | awk 'NR == 2 && /^ / { print $1 }')
    [ -n "$port" ] || { echo "nothing plays into system:playback_$n" && return 1; }
    ports+=("$port")
  done
  timeout 20 jack_rec -f "$2" -d "$1" "${ports[@]}" >/dev/null || { echo "${ports[*]} could not be recorded" && return 1; }
}
record_four() { record_outputs "$1" "$2" 1 2 3 4; }
# The loudest level in dB of each channel of a recording, on one line: `levels FILE [CHANNELS]`, four unless given.
levels() {
  local n
  for ((n = 0; n < ${2:-4}; n++)); do
    ffmpeg -i "$1" -af "pan=mono|c0=c$n,volumedetect" -f null - 2>&1 | awk '/max_volume/ { printf "%d ", $5 }'
  done
}
# Once a song is heard on any of the four: its recording is taken again until it is, since a loaded machine may
# take its time to load the bank.
heard_on_four() {
  record_four 2 "$HOME/$1.wav" || return 1
  local said
  said=$(levels "$HOME/$1.wav")
  read -ra level <<<"$said"
  ((level[0] > -40 || level[2] > -40)) || { echo "the outputs peak at $said dB" && return 1; }
}

# SONG with every family and the guide melody sent to pair MUSIC, every drum piece to pair DRUMS (channel masks:
# 3 is pair 1/2, 12 is 3/4), and the pairs of the mono mask MONO in mono: `play_with SONG MUSIC DRUMS MONO`.
play_with() {
  local music drums
  music=$(printf "$2,%.0s" {1..18}) drums=$(printf "$3,%.0s" {1..16})
  echo "{\"tour_done\": true, \"audio_steady\": 2, \"lowspec\": true, \"out_channels\": 4,
         \"out_mono\": $4, \"out_split\": {\"on\": true, \"family_mask\": [${music%,}],
         \"kit_mask\": [${drums%,}], \"melody_mask\": $2}}" >"$data/config.json"
  "$player" "$songs/$1" &
  own $!
  await window_of 'ZOVELTA KARAOKE'
}
stop_player() {
  close_window 'ZOVELTA KARAOKE'
  ended "${owned[-1]}" "the player"
  [ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"
}

# "Drums apart", as the output split's preset stores it.
play_with "ZOVTEST1 Drum Test.zov" 3 12 0
await heard_on_four drums
read -r first second third fourth <<<"$(levels "$HOME/drums.wav")"
((first < -70 && second < -70 && third > -30 && fourth > -30)) ||
  fail "with the drums split off, a drum song peaks at $first $second $third $fourth dB on outputs 1 to 4"
stop_player

# The band's music, in stereo, on pair 3/4 in mono; its drums on 1/2. A cycle the sound server went on without
# the player may catch the player between writing output 3 and output 4, so such a take is taken again.
play_with "ZOVTEST3 Full Band Test.zov" 12 3 2
# Takes the band once, and fails unless it is as said; one to take again leaves why in `said` and returns 1.
band_in_mono() {
  local missed levels_said
  missed=$(unfinished_cycles)
  said=$(heard_on_four band) || return 1
  levels_said=$(levels "$HOME/band.wav")
  read -r first second third fourth <<<"$levels_said"
  ((first > -30 && second > -30 && third > -30 && fourth > -30)) ||
    fail "with the music on 3/4 and the drums on 1/2, a band peaks at $levels_said dB on outputs 1 to 4"
  ffmpeg -loglevel error -i "$HOME/band.wav" -f f32le -acodec pcm_f32le - | python3 -c '
import array, sys
samples = array.array("f", sys.stdin.buffer.read())
third, fourth = samples[2::4], samples[3::4]
differ = sum(1 for a, b in zip(third, fourth) if a != b)
sys.exit(f"in {differ} of {len(third)} samples" if differ else 0)' 2>"$HOME/differ.txt" && return
  (($(unfinished_cycles) == missed)) ||
    { said="the sound server went on without a client in the take, and they differ $(cat "$HOME/differ.txt")" &&
      return 1; }
  fail "pair 2 in mono is not one signal on outputs 3 and 4: they differ $(cat "$HOME/differ.txt")"
}
deadline=$((SECONDS + patience))
until band_in_mono; do
  ((SECONDS < deadline)) || fail "waited $patience s in vain for the band in mono; the last take: $said"
  sleep 0.2
done
stop_player

# The seven DJ pads of the drum pads window (F10), each clicked in turn: every built-in sound, made at the device's
# 48 kHz, is heard whole, as many samples long as its length in seconds times the rate (a product taken in 32-bit
# floating point: 62,399 samples for the air horn's 1.3 s), and its peak is 0.9. The engine plays a pad at the gain
# of 0.8 that the player gives every pad, after the master volume, so output 1 peaks at 0.72. The pads sit in the
# row below the window's title, the first at 50 70 in the window on any screen.
echo '{"tour_done": true, "advanced": true, "audio_steady": 2, "lowspec": true}' >"$data/config.json"
rm -f "$data/session.json" # no offer to go on with the band
"$player" &
own $!
await_window
on_window "$window" key F10
pad_gain=0.8
# The pads' middles "X Y" on the screen, left to right, one a line in $HOME/pads.txt: found by the chips' blue
# outlines along the line through the first.
find_pads() {
  local x y edges i
  xdotool mousemove --window "$window" 50 70
  sleep 0.2
  read -r x y <<<"$(command xdotool getmouselocation --shell |
    awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { print x, y }')"
  xdotool mousemove 0 0 # a hovered chip changes its colour
  sleep 0.5
  read -ra edges <<<"$(ffmpeg -loglevel error -f x11grab -video_size 1000x1 -i "$DISPLAY+$((x - 50)),$y" \
    -frames:v 1 -f rawvideo -pix_fmt rgb24 - | od -An -tu1 -v -w3 | awk -v x0=$((x - 50)) '
      function near(a, b) { return a - b <= 12 && b - a <= 12 }
      { on = near($1, 47) && near($2, 69) && near($3, 168) }
      on && !was { printf "%d ", x0 + NR - 1 }
      { was = on }')"
  ((${#edges[@]} == 14)) || { echo "the row of pads shows ${#edges[@]} chip edges: ${edges[*]}" && return 1; }
  for ((i = 0; i < 14; i += 2)); do echo "$(((edges[i] + edges[i + 1]) / 2)) $y"; done >"$HOME/pads.txt"
}
await find_pads
mapfile -t pads <"$HOME/pads.txt"
# SECONDS of output 1 into $HOME/NAME.wav, at 32 bits, with pad N clicked once the recorder listens, and in
# $HOME/NAME.txt the first and the last sample louder than LEAST and the peak: `pad_take N SECONDS NAME LEAST`.
# On a loaded machine the sound server goes on without a client that has not finished its cycle in time, and that
# cycle is missing from what the recorder hears: so the recorder runs at a higher priority, as the player's sound
# does, and with a buffer of 20 s, so that a machine that holds up its writing loses nothing either. A take that
# still lost some, as the sound server's log or the recorder tells, or that heard the pad's sound begin too late
# for its end to fit, is refused.
pad_take() {
  local port recorder deadline=$((SECONDS + 30)) missed
  port=$(jack_ports -c system:playback_1 | awk 'NR == 2 && /^ / { print $1 }')
  [ -n "$port" ] || { echo "nothing plays into system:playback_1" && return 1; }
  rm -f "$HOME/$3.wav"
  missed=$(unfinished_cycles)
  timeout 60 nice -n -10 jack_rec -B $((20 * 48000)) -b 32 -f "$HOME/$3.wav" -d "$2" "$port" >"$HOME/rec.said" 2>&1 &
  recorder=$!
  own $recorder
  until grep -q '^ *jackrec' < <(jack_ports -c "$port"); do
    [ -d "/proc/$recorder" ] && ((SECONDS < deadline)) ||
      { wait $recorder || true; echo "the recorder did not join $port: $(cat "$HOME/rec.said")" && return 1; }
    sleep 0.2
  done
  # shellcheck disable=SC2086
  xdotool mousemove --sync ${pads[$1]} click 1 mousemove 0 0
  wait $recorder || { echo "$port could not be recorded: $(cat "$HOME/rec.said")" && return 1; }
  ! grep -q overruns "$HOME/rec.said" || { echo "the recorder lost some of it: $(cat "$HOME/rec.said")" && return 1; }
  (($(unfinished_cycles) == missed)) ||
    { echo "the sound server went on without a client $(($(unfinished_cycles) - missed)) times in the take" && return 1; }
  ffmpeg -loglevel error -i "$HOME/$3.wav" -ac 1 -f f32le -acodec pcm_f32le - | python3 -c '
import array, sys
samples = array.array("f", sys.stdin.buffer.read())
loud = [i for i, s in enumerate(samples) if abs(s) > float(sys.argv[1])]
if not loud: sys.exit("none")
print(loud[0], loud[-1], max(abs(s) for s in samples))
# A sound heard until the take ended may have gone on after it.
if loud[-1] > len(samples) - 4800: sys.exit("cut")' "$4" >"$HOME/$3.txt" 2>"$HOME/$3.cut" ||
    { echo "pad $(($1 + 1)) was $(sed 's/none/not heard/; s/cut/heard until the take ended/' "$HOME/$3.cut")" &&
      return 1; }
}
# A take that misses is taken again, up to three times, and all of them are told of if none fits. Each sound begins
# on a silent sample, its fade-in starting from nothing, and ends on a sounding one, so it spans one sample more
# than it is heard.
pad=0
for sound in "air horn 1.3" "siren 2.4" "laser 0.45" "scratch 0.6" "tape stop 1.2" "boom 1.7" "riser 3.0"; do
  seconds=${sound##* } name=${sound% *}
  samples=$(python3 -c 'import struct, sys
f32 = lambda value: struct.unpack("f", struct.pack("f", value))[0]
print(int(f32(f32(float(sys.argv[1])) * 48000)))' "$seconds")
  takes=()
  for _ in 1 2 3; do
    await pad_take $pad $((${seconds%.*} + 4)) pad 0
    read -r first last peak <"$HOME/pad.txt"
    takes+=("$((last - first + 2)) samples peaking at $peak")
    ((last - first + 2 == samples)) && break
  done
  ((last - first + 2 == samples)) || fail "the $name sounded for ${takes[*]}, not $samples samples"
  awk -v p="$peak" -v g=$pad_gain 'BEGIN { exit !(p / g > 0.899 && p / g < 0.901) }' ||
    fail "the $name peaks at $peak on output 1, not 0.9 times the pad's gain of $pad_gain"
  echo "the $name: $samples samples, peak $(awk -v p="$peak" -v g=$pad_gain 'BEGIN { printf "%.4f", p / g }')"
  pad=$((pad + 1))
done

# The pad's own sound: an MP3 of a half-second 440 Hz tone, set through the pad's menu and the system's file
# dialog, plays in place of the horn and is stored for the pad.
ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=440:duration=0.5" -ar 44100 "$HOME/Tone.mp3"
xdotool mousemove --sync ${pads[0]} click 3
find_text "$window" "ใส่เสียงของฉัน (WAV / MP3 / OGG / FLAC)…"
xdotool mousemove --sync $text_at click 1
pad_dialog() { window_of 'เลือกไฟล์เสียงสำหรับปุ่มเอฟเฟกต์' | grep . || { echo "no file dialog is shown" && return 1; }; }
await pad_dialog
on_window "$(pad_dialog)" key ctrl+l
xdotool type --delay 20 "$HOME/Tone.mp3"
sleep 1
# The path's completion may take the first Return; the dialog is answered again while it stays.
pad_dialog_gone() {
  local dialog
  dialog=$(pad_dialog) || return 0
  xdotool windowactivate --sync "$dialog" key Return 2>/dev/null
  sleep 1
  ! pad_dialog >/dev/null || { echo "the file dialog is still shown" && return 1; }
}
await pad_dialog_gone
sleep 1
# Half a second of the tone at 48 kHz, give or take the encoder's padding, where the horn sounds for 1.3 s.
tone_heard() {
  pad_take 0 5 tone 1e-4 || return 1
  local first last
  read -r first last _ <"$HOME/tone.txt"
  ((last - first > 22000 && last - first < 27000)) || { echo "the pad sounded for $((last - first + 1)) samples" && return 1; }
}
await tone_heard
stop_player
stored=$(python3 -c "import json; print(json.load(open('$data/config.json'))['dj_custom'][0])")
expect "the first pad's stored sound" "$stored" "$HOME/Tone.mp3"
# What a player that was never given a split stores for it.
split_of() { python3 -c "import json; c = json.load(open('$data/config.json')); print(c['out_split'], c.get('out_channels'))"; }
default_split=$(split_of)

# The player on SONG, asking the card for CHANNELS, with the output split window open from the sound group of the
# main menu: `open_split SONG CHANNELS`.
open_split() {
  echo "{\"tour_done\": true, \"advanced\": true, \"language\": \"Thai\", \"audio_steady\": 2, \"lowspec\": true,
         \"out_channels\": $2}" >"$data/config.json"
  "$player" "$songs/$1" &
  own $!
  await_window
  pick_from_menu "$window" 40 70 "เสียงและมิกเซอร์" "แยกเสียงมิดี้ (ส่งออกหลายช่อง)"
}

# The output split window's preset by click: "Fine, 8 pairs" puts the band's guitars on outputs 7 and 8.
open_split "ZOVTEST3 Full Band Test.zov" 16
# A chip of the presets' row, left in `text_at`, found by its whole name in what the player lists.
preset_chip() {
  await chip_listed "$1"
  text_at=$(chip_listed "$1")
}
# The centre "X Y", on the screen, of the control whose whole text is TEXT, from the list that the player writes.
chip_listed() {
  local x y
  read -r x y < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    END { print x, y }')
  awk -F'\t' -v text="$1" -v x="$x" -v y="$y" '$7 == text {
      printf "%d %d\n", x + ($2 + $4) / 2, y + ($3 + $5) / 2; found = 1; exit }
    END { exit !found }' "$ZOV_SCREEN_LIST" 2>/dev/null
}
preset_chip "แยกละเอียด 8 คู่"
on_window "$window" mousemove --sync $text_at click 1
sleep 1
on_window "$window" key F7
sleep 0.5
on_window "$window" key F5
guitars_on_78() {
  record_outputs 2 "$HOME/guitars.wav" 1 2 7 8 || return 1
  read -ra level <<<"$(levels "$HOME/guitars.wav")"
  ((level[2] > -40 && level[3] > -40)) || { echo "outputs 1, 2, 7 and 8 peak at ${level[*]} dB" && return 1; }
}
await guitars_on_78

# "Reset", the last chip of the presets' row: it reads as one line with its neighbours, so it is found by the
# chips' outlines. The window has grown by the split's summary and stands higher now: the row is where the outline
# of the chosen chip, green, is met first going down from the top of the window, straight down from where it was
# clicked; "Reset" is the last of the chips not chosen, outlined in blue, along that row.
read -r wx wy ww wh <<<"$(geometry_of "$window")"
read -r x _ <<<"$text_at"
xdotool mousemove 0 0 # a hovered chip changes its colour
sleep 0.5
row_y=$(ffmpeg -loglevel error -f x11grab -video_size "1x$wh" -i "$DISPLAY+$x,$wy" -frames:v 1 -f rawvideo \
  -pix_fmt rgb24 - | od -An -tu1 -v -w3 | awk -v y0="$wy" '
    function near(a, b) { return a - b <= 12 && b - a <= 12 }
    { on = near($1, 46) && near($2, 213) && near($3, 115) }
    on && !top { top = NR }
    on && top && !bottom && NR - top > 4 { bottom = NR }
    END { if (bottom) print y0 + int((top + bottom) / 2) - 1 }')
[ -n "$row_y" ] || fail "no chosen chip's outline straight down from $x"
x=$wx y=$row_y
outlines=$(ffmpeg -loglevel error -f x11grab -video_size $((wx + ww - x))x1 -i "$DISPLAY+$x,$y" -frames:v 1 \
  -f rawvideo -pix_fmt rgb24 - | od -An -tu1 -v -w3 | awk -v x0="$x" '
    function near(a, b) { return a - b <= 12 && b - a <= 12 }
    { on = near($1, 47) && near($2, 69) && near($3, 168) }
    on && !was { edges[++n] = x0 + NR - 1 }
    { was = on }
    END { if (n >= 2) print edges[n - 1], edges[n]; else print "only " n + 0 " outlines" }')
read -r left right <<<"$outlines"
[[ $left =~ ^[0-9]+$ ]] || fail "no chip outlines in the presets' row: $outlines"
on_window "$window" mousemove --sync $(((left + right) / 2)) "$y" click 1
sleep 1
# The channel count goes back to the card's own, so the output opens again and the song has ended.
on_window "$window" key F7
sleep 0.5
on_window "$window" key F5
all_on_12() {
  record_outputs 2 "$HOME/reset.wav" 1 2 || return 1
  read -ra level <<<"$(levels "$HOME/reset.wav" 2)"
  ((level[0] > -30 && level[1] > -30)) || { echo "outputs 1 and 2 peak at ${level[*]} dB" && return 1; }
  local n
  for n in 3 4 5 6 7 8; do
    [ -n "$(connected_to "$n")" ] || continue
    record_outputs 2 "$HOME/reset_$n.wav" "$n" || return 1
    read -ra level <<<"$(levels "$HOME/reset_$n.wav" 1)"
    ((level[0] < -70)) || { echo "output $n peaks at ${level[0]} dB" && return 1; }
  done
}
await all_on_12
shot split_reset.png
stop_player
expect "the split and the channel count after Reset" "$(split_of)" "$default_split"


# "Drums apart", the split window's first preset after "All on 1/2", by click: a drum song sounds on outputs 3 and 4
# and not at all on 1 and 2, and the split stored is the preset's: every family and the guide melody on 1/2, every
# drum piece on 3/4.
open_split "ZOVTEST1 Drum Test.zov" 4
preset_chip "แยกกลอง"
on_window "$window" mousemove --sync $text_at click 1
sleep 1
shot split_drums.png
on_window "$window" key F7
sleep 0.5
on_window "$window" key F5
drums_on_34() {
  record_four 2 "$HOME/drums_apart.wav" || return 1
  read -ra level <<<"$(levels "$HOME/drums_apart.wav")"
  ((level[0] < -70 && level[1] < -70 && level[2] > -30 && level[3] > -30)) ||
    { echo "outputs 1 to 4 peak at ${level[*]} dB" && return 1; }
}
await drums_on_34
stop_player
stored=$(python3 -c "import json; s = json.load(open('$data/config.json'))['out_split']
print(s['on'], sorted(set(s['family_mask'])), sorted(set(s['kit_mask'])), s['melody_mask'])")
expect "the split stored for \"Drums apart\"" "$stored" "True [3] [12] 3"

#!/usr/bin/env bash
# The detail windows of the mixer change what is heard. On the melody bus's window its sound switch silences
# the melody while the band plays on, and the bus's reset switches it back on.
# On a distorted guitar's window the rock chain puts a compressor and an amp before it, which make the guitars
# (split to outputs 7 and 8) far louder, and the effects switch takes that back; the chain stays in the
# settings.
# Its amp's picture steps through the seven models.
# On a drum piece's window the TUNE knob turned to +100 cents raises the piece's test hit by a semitone.
# The windows stand where they first open, over the docked mixer of a window of its first size.
set -euo pipefail
player=$1

source "$(dirname "$0")/show_tools.sh"
source "$(dirname "$0")/mixer_tools.sh"

# A second of outputs N and N + 1 into FILE: record N FILE
record() { timeout 10 jack_rec -f "$HOME/$2" -d 1 "$(connected_to "$1")" "$(connected_to $(($1 + 1)))" >/dev/null; }
# The mean loudness of a recording, in dB.
mean_db() {
  ffmpeg -i "$HOME/$1" -af volumedetect -f null - 2>&1 |
    sed -n 's/.*mean_volume: \(-\?[0-9.]*\) dB/\1/p' | tail -1
}
below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a != "" && b != "" && a < b) }'; }

start_player() {
  mkdir -p "$data"
  echo "{\"tour_done\": true, \"advanced\": true, \"mixer_docked\": true, \"mixer_keep\": true, $1}" >"$data/config.json"
  "$player" ZOVTEST4 &
  pid=$!
  own $pid
  await is_heard
  await_window
  read -ra frame <<<"$(geometry_of "$window")"
}
# A point of the player's window, given within it.
click_in() { click_at $((frame[0] + $1)) $((frame[1] + $2)); }
# A control of the player's window, found by its text or hover text: `press_widget TEXT [NTH]`
press_widget() {
  widget_at "$@"
  click_at $widget
}
solo_tip="โซโล่"
channel_settings_tip="ปรับละเอียดของช่องนี้: ความดัง แพน อีควอไลเซอร์ และเอฟเฟกต์"
bus_settings_tip="ปรับละเอียดของบัสนี้: ความดังรวม และเอฟเฟกต์ที่ใส่ให้ทั้งกลุ่ม"
stop_player() {
  close_window 'ZOVELTA KARAOKE'
  ended $pid "the player"
}

# The melody bus, third of the six buses, and its window. With the melody soloed (the S of its strip, the first
# of the channels) it alone is heard, so that the bus's switch leaves silence; the band, heard again once the
# solo is off, plays on with the bus muted. The song is short, and a loaded machine may play it to its end before
# a take: each take plays it again from its start, so that a silence is the bus's.
start_player '"melody_off": false'
# The song from its start, as F7 and F5 play it: the checks below play it again before each take.
again() {
  on_window "$window" key F7
  sleep 0.5
  on_window "$window" key F5
  sleep 1
}
press_widget "$solo_tip"
melody_heard() { record 1 melody.wav && below -45 "$(mean_db melody.wav)"; }
await melody_heard
press_widget "$bus_settings_tip" 2
press_widget "เสียง เปิด" # the bus's sound switch
melody_muted() { record 1 melody_muted.wav && below "$(mean_db melody_muted.wav)" -80; }
again
await melody_muted
press_widget "$solo_tip"
band_on() { record 1 band_on.wav && below -45 "$(mean_db band_on.wav)"; }
again
await band_on
echo "the melody alone: $(mean_db melody.wav) dB, with its bus muted $(mean_db melody_muted.wav) dB; the band then $(mean_db band_on.wav) dB"
below "$(mean_db melody_muted.wav)" -80 || fail "the melody bus's switch left the melody on"
below -45 "$(mean_db band_on.wav)" || fail "the band went with the melody"
xdotool mousemove $((frame[0] + 400)) $((frame[1] + 400))
for _ in 1 2 3 4 5 6 7 8 9 10; do xdotool click 5; done
press_widget "รีเซ็ตบัสนี้" # at the foot of the window
for _ in 1 2 3 4 5 6 7 8 9 10; do xdotool click 4; done
widget_at "เสียง เปิด" # the bus sounds again
stop_player
python3 -c 'import json, sys; sys.exit(json.load(open(sys.argv[1]))["groups"][2]["mute"])' "$data/config.json" ||
  fail "the bus's reset left the melody bus muted"

# The first distorted guitar, third strip of the channels, and its window.
start_player '"out_channels": 8, "out_split": {"on": true, "family_mask": [3, 3, 3, 3, 3, 192, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3]}'
again # the window offers the chains while the channel plays its guitar
press_widget "$channel_settings_tip" 2
widget_at "ร็อก" # the window is open
again
record 7 plain.wav
plain=$(mean_db plain.wav)
press_widget "ร็อก" # the rock chain
again
louder_than_plain() { record 7 rock.wav && below "$(awk -v p="$plain" 'BEGIN { print p + 8 }')" "$(mean_db rock.wav)"; }
await louder_than_plain
rock=$(mean_db rock.wav)
press_widget "เอฟเฟกต์ เปิด" # the effects switch of the strip
again
as_plain_again() { record 7 bypassed.wav && below "$(mean_db bypassed.wav)" "$(awk -v r="$rock" 'BEGIN { print r - 8 }')"; }
await as_plain_again
bypassed=$(mean_db bypassed.wav)
echo "the guitars: $plain dB plain, $rock dB through the rock chain, $bypassed dB with the effects off"
# The chain's compressor and amp make them far louder; with the effects off they are as they were.
below "$(awk -v p="$plain" 'BEGIN { print p + 8 }')" "$rock" || fail "the rock chain left the guitars as they were"
below "$bypassed" "$(awk -v r="$rock" 'BEGIN { print r - 8 }')" || fail "the effects switch left the chain on"

# The amp beside the slots, below them in the window: its picture puts one in, and each click after that steps to
# the next of the seven models, which look each their own, and the eighth back to the first. The amp is offered
# while the channel plays a guitar: the song, which may have ended on a loaded machine, plays again and is paused.
on_window "$(shown_window 'ZOVELTA KARAOKE')" key F7
sleep 0.5
on_window "$(shown_window 'ZOVELTA KARAOKE')" key F5
sleep 1.5
on_window "$(shown_window 'ZOVELTA KARAOKE')" key F6
xdotool mousemove $((frame[0] + 500)) $((frame[1] + 250))
for _ in 1 2 3 4 5 6; do xdotool click 5; done
find_text "$(shown_window 'ZOVELTA KARAOKE')" "คลิกเพื่อใส่แอมป์"
read -r amp_x amp_y <<<"$text_at"
for step in 0 1 2 3 4 5 6 7; do
  click_at "$amp_x" "$amp_y"
  xdotool mousemove 0 0 # a hovered picture is outlined
  sleep 0.7
  ffmpeg -loglevel error -f x11grab -video_size 320x340 -i "$DISPLAY+$((amp_x - 160)),$((amp_y - 70))" \
    -frames:v 1 -f rawvideo -pix_fmt rgb24 -y "$HOME/amp-$step.rgb"
done
# How many of the pictures differ from the one before, and whether the last is the first again: in a picture
# that is another, more than one pixel in a thousand changes (two models share a cabinet and differ in their
# name and knobs).
looks=$(python3 - "$HOME"/amp-{0..7}.rgb <<'PYTHON'
import sys
pictures = [open(path, "rb").read() for path in sys.argv[1:]]
def differ(a, b):
    changed = sum(1 for i in range(0, len(a), 3) if max(abs(a[i + k] - b[i + k]) for k in range(3)) > 24)
    return changed * 1000 > len(a) // 3
print(sum(differ(pictures[k - 1], pictures[k]) for k in range(1, 7)), differ(pictures[0], pictures[6]),
      differ(pictures[0], pictures[7]))
PYTHON
)
expect "the amp's models, one click after another (six changes, the seventh model not the first, the eighth the first)" \
  "$looks" "6 True False"
stop_player
grep -q '"AmpCrunch"' "$data/config.json" || fail "the rock chain was not kept in the settings"

# A drum piece's tuning: the second tom's window, whose test hit, with the song stopped, is heard alone; its
# TUNE knob turned to +100 cents raises the hit by a semitone. Twelve points of drag turn it 90 cents, and six
# more with Shift held, for fine turning, the other 10. The show of the last run, which would be offered to take up
# again, goes first.
rm "$data/session.json"
start_player '"melody_off": false'
on_window "$(shown_window 'ZOVELTA KARAOKE')" key F7
# The settings pill of the tom's strip.
press_widget "$channel_settings_tip" --in "mixer-strip:Tom 2"
# The tuning plate stands under its heading, TUNE first, and the test hit under the plate.
widget_at "จูนและเสียงกลอง"
read -r heading_x heading_y <<<"$widget"
knob_x=$((heading_x + 22)) knob_y=$((heading_y + 67)) hit_x=$((heading_x - 2)) hit_y=$((heading_y + 131))
# A test hit into FILE, a second after the recorder was started; one that a recorder slow to start on a loaded
# machine missed is taken again.
hit() {
  local try recorder
  for try in 1 2 3; do
    timeout 20 jack_rec -f "$HOME/$1" -d 3 "$(connected_to 1)" "$(connected_to 2)" >/dev/null &
    recorder=$!
    sleep 1
    click_at "$hit_x" "$hit_y"
    wait $recorder || true
    has_sound "$HOME/$1" >/dev/null && return
  done
  fail "the test hit was not heard: $(has_sound "$HOME/$1")"
}
hit tom.wav
xdotool mousemove "$knob_x" "$knob_y" mousedown 1
sleep 0.2
for y in 3 6 9 12; do xdotool mousemove "$knob_x" $((knob_y - y)) && sleep 0.15; done
# A frame must see Shift held before the next move, or a loaded machine turns part of it at the full rate.
xdotool keydown shift
sleep 0.5
for y in 14 16 18; do xdotool mousemove "$knob_x" $((knob_y - y)) && sleep 0.15; done
xdotool keyup shift mouseup 1
# The new tuning reaches the engine's kit in a moment, which a loaded machine makes longer, and a take with a
# late block reads wrong: the hit is taken again, a little later, until it moved by a semitone.
for try in 1 2 3; do
  sleep $((try * 2 - 1))
  hit tuned.wav
  shift=$(python3 "$e2e_folder/pitch_shift.py" "$HOME/tom.wav" "$HOME/tuned.wav")
  ((shift < 85 || shift > 115)) || break
done
stop_player
tune=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["kit_tune"][7])' "$data/config.json")
echo "the tom tuned to $tune cents sounds $shift cents higher"
expect "the tom's tuning" "$tune" 100
awk -v s="$shift" 'BEGIN { exit !(s >= 85 && s <= 115) }' || fail "the tom tuned 100 cents up sounds $shift cents higher"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

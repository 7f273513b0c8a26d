#!/usr/bin/env bash
# A sound given to one instrument and a drum kit locked, as a host does it on the sound window. The jazz test
# song, whose tune is played by an alto saxophone, is recorded from its start with the tune (the guide melody)
# on outputs 3 and 4 and the drums on 5 and 6, each heard alone there. The search "sax" lists the four
# saxophones; the alto given the second bank's sound makes the tune sound otherwise than before, where two takes
# before sound alike, and leaves the drums as they were; the first bank's second drum kit locked changes the
# drums and leaves the tune. After a restart `instruments` and `drum_lock` hold what was chosen, and the song
# sounds as it did before the restart.
#   sound_choices.sh PLAYER
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"
rack_banks
band=$(printf '3,%.0s' {1..18}) drums=$(printf '48,%.0s' {1..16})
settings="{\"tour_done\": true, \"language\": \"Thai\", \"audio_steady\": 2, \"melody_off\": false,
       \"soundfonts\": [\"$first\", \"$second\"], \"out_channels\": 6, \"out_split\": {\"on\": true,
       \"family_mask\": [${band%,}], \"kit_mask\": [${drums%,}], \"melody_mask\": 12}}"

# The tune is measured in more, narrower steps: it is one instrument among the band's.
band_hz="250 500 1000 2000 4000"
# Closes the sound window and records the song as NAME: PART, changed by WHAT, must sound otherwise than in the
# take BEFORE, and OTHER as it did: `heard_changed NAME BEFORE PART OTHER WHAT`.
heard_changed() {
  on_window "$window" key Escape
  sleep 1
  record_parts "$1" band tune drums
  sounds_otherwise "the $3, $5" "$2-$3.wav" "$1-$3.wav"
  sounds_as_before "the $4, $5" "$2-$4.wav" "$1-$4.wav"
}
# A page of the sound window, opened by Ctrl F, by its entry in the list of pages, which stands above "ชุดกลอง".
open_page() {
  on_window "$window" key ctrl+f
  find_text "$window" "ชุดกลอง"
  read -r drums_x drums_y <<<"$text_at"
  find_text "$window" "$1" $((drums_x - geometry[0] - 60)) 0 200 $((drums_y - geometry[1] + 20))
  on_window "$window" mousemove --sync $text_at click 1
  sleep 0.5
}

start_test_song "$settings" ZOVTEST5
record_parts before band tune drums
record_parts again band tune drums
unchanged=$(bands_apart before-tune.wav again-tune.wav)
drums_unchanged=$(bands_apart before-drums.wav again-drums.wav)
unchanged=$(awk -v a="$unchanged" -v b="$drums_unchanged" 'BEGIN { print (a > b ? a : b) }')

# The four saxophones, and no other instrument, for "sax".
open_page "เครื่องดนตรี"
find_text "$window" "ค้นหาเครื่องดนตรี"
read -r _ search_y <<<"$text_at"
xdotool mousemove --sync $text_at click 1
xdotool type --delay 50 sax
find_text "$window" "Baritone Sax"
read -r x _ <<<"$text_at"
sleep 0.5
read_lines=$(lines_in "$window" $((x - geometry[0] - 120)) $((search_y - geometry[1] + 20)) 240 400)
listed=$(grep -c 'Sax' <<<"$read_lines" || true)
echo "read for \"sax\": $(tr '\n' '|' <<<"$read_lines")"
expect "the instruments listed for \"sax\"" "$listed" 4
find_text "$window" "Alto Sax"
read -r x y <<<"$text_at"
# Its SoundFont list stands some 250 points right of its name.
xdotool mousemove --sync $((x + 250)) $((y - 5)) click 1
find_text "$window" "2 · TimGM6mb" $((x - geometry[0] + 100)) $((y - geometry[1])) 500 200
xdotool mousemove --sync $text_at click 1
find_text "$window" "000:065  AltoSax" $((x - geometry[0])) $((y - geometry[1] - 20)) 900 40
shot alto_sax.png
heard_changed sax before tune drums "the alto saxophone given the second bank's sound"

# The lock list, under the drum pieces at the foot of the drum kit page.
open_page "ชุดกลอง"
xdotool mousemove --sync $((drums_x + 500)) $((drums_y + 200))
for _ in $(seq 1 20); do
  xdotool click 5
  sleep 0.1
done
# A kit's row ends with its bank and program; the first kit is 128:000, "Standard".
find_text "$window" "128:001"
xdotool mousemove --sync $text_at click 1
find_text "$window" "กลองล็อกอยู่" 0 0 "${geometry[2]}" $((drums_y - geometry[1]))
shot drum_lock.png
heard_changed locked sax drums tune "the drums locked to the second kit"

close_window 'ZOVELTA KARAOKE'
ended "$pid" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"
stored=$(python3 -c "import json; c = json.load(open('$data/config.json')); print(c['instruments'], c['drum_lock'])")
expect "the stored instrument choice and drum lock" "$stored" \
  "[{'instrument': 65, 'font': '$second', 'bank': 0, 'program': 65}] [128, 1]"

# Heard again after the restart: as the last take before it, and not as the song's own sounds.
start_test_song "" ZOVTEST5
record_parts restarted band tune drums
for part in tune drums; do
  sounds_as_before "the $part after the restart, beside the last take before it" locked-$part.wav \
    restarted-$part.wav
  sounds_otherwise "the $part after the restart, beside the song's own sounds" before-$part.wav \
    restarted-$part.wav
done
close_window 'ZOVELTA KARAOKE'
ended "$pid" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

#!/usr/bin/env bash
# Show mode against every control: with show mode on and an hour-long song playing, every window and menu that
# the player opens (its menus, the bar's groups, the windows that they lead to, the function keys and the
# shortcuts) has each control that it lists clicked, and after each the song is still heard on both sides, the
# same song plays, and the sound's settings and the song's cut in config.json are as they were
# (`show_sweep.py`). With CONTROLS given, only a sample of that many is clicked, chosen by SEED (a new one
# unless given, printed either way), so that a failure repeats with its seed.
#   show_sweep.sh PLAYER SONG_MAKER [CONTROLS [SEED]] [-- OPTION...]
set -euo pipefail
player=$1 song_maker=$2
shift 2
sample=() options=()
while (($#)); do
  [ "$1" = -- ] && { shift && options=("$@") && break; }
  ((${#sample[@]})) && sample+=(--seed "$1") || sample+=(--controls "$1")
  shift
done
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

stand_in_dialogs

# An hour of a steady band with words, so that the song outlasts the sweep: a test song's sheet, its systems
# written out 900 times.
{
  printf 'id ZOVLONG1\ntitle ZOVELTA Long Show Test\nartist ZOVELTA\nkey C\ntempo 120\nbeats 7200\n\n'
  printf 'part voice channel=9 program=74 velocity=98 volume=108\npart piano channel=1 program=1 velocity=80\n'
  printf 'part bass channel=2 program=34 velocity=92\npart kit program=1 volume=100\npart kick note=36 velocity=96\n'
  printf 'part hat note=42 velocity=70\n\nvoicing C G3 C4 E4 G4\nvoicing F A3 C4 F4 A4\n'
  for _ in $(seq 900); do
    printf '\nchords C | F\nvoice E4 - G4 - | F4 - A4 -\nwords ร้อง-ยาว-ทั้ง-คืน\npiano x - x x\n'
    printf 'bass C2 - G2 - | F2 - C2 -\nkick x..x x...\nhat xoxo xoxo\n'
  done
} >long.sheet
"$song_maker" long.sheet long.zov

# One of the test songs waits in the queue through the sweep. A set list holds the song that the first start
# played, twice, so that its window shows its rows.
settings_with_test_songs '{"tour_done": true, "advanced": true}'
python3 -c 'import json, sys
settings_file, show_file = sys.argv[1:3]
settings = json.load(open(settings_file, encoding="utf-8"))
song = json.load(open(show_file, encoding="utf-8"))["song"]
settings["setlists"] = [{"name": "คืนนี้", "items": [{"song": song, "key": key, "speed": 1} for key in (0, 2)]}]
json.dump(settings, open(settings_file, "w", encoding="utf-8"), ensure_ascii=False)' "$data/config.json" "$HOME/show.json"

# The full player queues a song by its code typed on the stage; the lite player only from its search page.
queue=()
[[ $player == *_lite ]] || queue=(--queue ZOVTEST3)
python3 "$e2e_folder/show_sweep.py" --player "$player" --song "$HOME/long.zov" --uid ZOVLONG1 --data "$data" \
  "${queue[@]}" --report "${ZOV_SHOTS:-$HOME}/show_sweep.txt" "${sample[@]}" "${options[@]}" ||
  fail "a control disturbed the show, or the sweep could not go on"

#!/usr/bin/env bash
# The lite player's search for sound sets, from a copy of the program in a tree whose "SoundFont", "soundfonts"
# and "shared/soundfonts" folders hold 75 copies of a General MIDI bank under varied names, one to four folders
# deep: the first 60 in path order that lie no more than three levels down join the loaded bank in the list that
# the settings keep; one picked on the help page is then the only set in the rack and in the settings, and stays so
# when a damaged one is picked after it; and one that is deleted while the player runs, as on a drive taken out,
# stays in the list for when it comes back but is not offered meanwhile.
#   lite_sound_sets.sh LITE
set -euo pipefail
lite=$1
shots=${ZOV_LITE_SHOTS:-$HOME}
source "$(dirname "$0")/show_tools.sh"
bank=/usr/share/sounds/sf2/TimGM6mb.sf2
[ -e "$bank" ] || fail "no $bank to copy"

tree=$HOME/tree
mkdir -p "$tree/App"
cp -a "$(dirname "$lite")" "$tree/App/bin"
player=$tree/App/bin/$(basename "$lite")
cp "$bank" "$HOME/bank.sf2"
folders=(App/bin/SoundFont App/soundfonts/Thai shared/soundfonts/a/GM App/bin/shared/soundfonts/x/y/z
  soundfonts/Live)
for i in $(seq 0 74); do
  folder=$tree/${folders[i % ${#folders[@]}]}
  mkdir -p "$folder"
  case $((i % 3)) in
    0) name=Bank$i.sf2 ;;
    1) name=piano_$i.SF2 ;;
    2) name=set$i.Sf2 ;;
  esac
  ln "$HOME/bank.sf2" "$folder/$name"
done
ln "$HOME/bank.sf2" "$tree/soundfonts/Live/ZOVPRO-Live.sf2"
touch "$tree/App/bin/SoundFont/notes.sf2.txt" "$tree/App/bin/SoundFont/.sf2"
# A bank cut short, as by a download that broke off.
damaged=$tree/App/bin/SoundFont/Damaged.sf2
head -c 200000 "$bank" >"$damaged"

mkdir -p "$data"
echo '{"tour_done": true}' >"$data/config.json"
"$player" &
own $!
await window_of 'ZOVELTA KARAOKE'
lite_fonts() {
  python3 -c 'import json, sys; print("\n".join(json.load(open(sys.argv[1])).get("lite_fonts", [])))' "$data/config.json"
}
close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the lite player"

python3 - "$tree" "$data/config.json" <<'PY' || fail "the sound sets listed are not the ones found: $(lite_fonts)"
import json, os, sys
tree, settings = sys.argv[1], sys.argv[2]
found = []
for top in ("App/bin", "App", "."):
    for sub in ("SoundFont", "soundfonts", "shared/soundfonts"):
        root = os.path.normpath(os.path.join(tree, top, sub))
        for folder, _, files in os.walk(root):
            depth = os.path.relpath(folder, root).count("/") + (folder != root)
            found += [os.path.join(folder, f) for f in files
                      if depth <= 2 and f.lower().endswith(".sf2") and not f.startswith(".")]
found = sorted(set(found), key=lambda path: path.split("/"))[:60]
listed = json.load(open(settings))["lite_fonts"]
loaded = json.load(open(settings))["soundfonts"] or []
assert len(found) == 60, len(found)
assert any(path.endswith("ZOVPRO-Live.sf2") for path in found), "no live bank among the first 60"
assert not any("/x/y/z/" in path for path in listed), "a bank four levels down was listed"
assert [path for path in listed if path in found] == found, (listed, found)
extra = [path for path in listed if path not in found]
assert len(extra) <= 1 and all("MuseScore" in path for path in extra), extra
PY

# The help page lists the sets by name. A pick joins the rack, and once it has loaded it is the only set there,
# drawn green, and the only one that the settings keep.
setting() { python3 -c 'import json, sys; print(json.dumps(json.load(open(sys.argv[1]))[sys.argv[2]]))' "$data/config.json" "$1"; }
picked=$tree/App/bin/SoundFont/Bank30.sf2
keeps_sound_files() {
  local kept
  kept=$(setting soundfonts 2>&1)
  [ "$kept" = "$1" ] || { echo "the settings keep the sound files $kept" && return 1; }
}
# The label TEXT listed on a button filled with the green of the set in use, which shows between its letters.
is_green() {
  local line x y w h
  line=$(listed "$1" text | sed -n 1p) || { echo "nothing listed with \"$1\"" && return 1; }
  read -r x y < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    END { print x, y }')
  read -r x y w h < <(awk -F'\t' -v x="$x" -v y="$y" '{ printf "%d %d %d %d\n", x + $2, y + $3, $4 - $2, $5 - $3 }' <<<"$line")
  centre_of_colour "$x" "$y" "$w" "$h" "140 224 154" $((w * h / 3)) >/dev/null
}
# The reports that name the damaged bank.
reports_of_damage() { grep -lF "$(basename "$damaged")" "$data"/reports/*.json 2>/dev/null | wc -l; }
# Scrolls the help page down until TEXT shows on it: `scroll_to_listed TEXT`
scroll_to_listed() {
  local try geometry
  read -ra geometry <<<"$(geometry_of "$window")"
  for try in $(seq 40); do
    listed "$1" text >/dev/null && return
    xdotool mousemove $((geometry[0] + geometry[2] / 2)) $((geometry[1] + geometry[3] / 2)) click --repeat 3 --delay 30 5
    sleep 0.3
  done
  fail "\"$1\" did not show on the help page scrolled down"
}
"$player" &
own $!
await_window
click_widget "วิธีใช้ อัปเดตโปรแกรม เปลี่ยนภาษา และเลือกเสียงดนตรี" --kind tooltip
scroll_to_listed Bank30
click_widget Bank30 --kind text
await listed "เปลี่ยนเสียงดนตรีแล้ว" text
xdotool mousemove 0 0 # a hovered button changes its colour
await is_green Bank30
shot lite-sound-set-picked.png
await keeps_sound_files "[\"$picked\"]"

# A damaged bank picked after it is told of once and leaves the rack; the set in use stays.
scroll_to_listed Damaged
click_widget Damaged --kind text
await listed "$(basename "$damaged")" text
xdotool mousemove 0 0
shot lite-sound-set-damaged.png
await is_green Bank30
close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the lite player"
expect "the sound files kept after the damaged pick" "$(setting soundfonts)" "[\"$picked\"]"
expect "reports of the damaged bank" "$(reports_of_damage)" 1
grep -qxF "$damaged" < <(lite_fonts) || fail "the damaged bank left the list of sets"

# A listed file that is deleted while the player runs stays listed, and the help page no longer counts it.
gone=$(lite_fonts | grep -vxF -e "$picked" -e "$damaged" | sed -n 2p)
listed_before=$(lite_fonts | wc -l)
"$player" &
own $!
await_window
click_widget "วิธีใช้ อัปเดตโปรแกรม เปลี่ยนภาษา และเลือกเสียงดนตรี" --kind tooltip
scroll_to_listed "พบซาวด์ในเครื่อง $listed_before ชุด"
rm "$gone"
await listed "พบซาวด์ในเครื่อง $((listed_before - 1)) ชุด" text
close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the lite player"
grep -qxF "$gone" < <(lite_fonts) || fail "the deleted $gone left the list"
expect "sets listed after one was deleted" "$(lite_fonts | wc -l)" "$listed_before"

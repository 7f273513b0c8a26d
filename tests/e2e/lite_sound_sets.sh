#!/usr/bin/env bash
# The lite player's search for sound sets, from a copy of the program in a tree whose "SoundFont", "soundfonts"
# and "shared/soundfonts" folders hold 75 copies of a General MIDI bank under varied names, one to four folders
# deep: the first 60 in path order that lie no more than three levels down join the loaded bank in the list that
# the settings keep, and one that is deleted while the player runs drops out of it.
#   lite_sound_sets.sh LITE
set -euo pipefail
lite=$1
data=$XDG_DATA_HOME/zov-karaoke/data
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

mkdir -p "$data"
echo '{"tour_done": true}' >"$data/config.json"
"$player" &
own $!
await window_of 'ZOVELTA KARAOKE'
listed() {
  python3 -c 'import json, sys; print("\n".join(json.load(open(sys.argv[1])).get("lite_fonts", [])))' "$data/config.json"
}
close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the lite player"

python3 - "$tree" "$data/config.json" <<'PY' || fail "the sound sets listed are not the ones found: $(listed)"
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

# A listed file that is deleted while the player runs leaves the list.
gone=$(listed | sed -n 2p)
"$player" &
own $!
await window_of 'ZOVELTA KARAOKE'
sleep 2
rm "$gone"
sleep 2
close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the lite player"
! listed | grep -qxF "$gone" || fail "the deleted $gone is still listed"
expect "sets listed after one was deleted" "$(listed | wc -l)" 60

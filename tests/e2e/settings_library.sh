#!/usr/bin/env bash
# The library section of the settings window as a host meets it, in English. A folder of 10,000 NCN songs added
# through the folder dialog shows the scan's progress, then its card with the NCN badge and its count, and the
# catalogue holds its songs. A small folder and a copy of it added beside it, and the rescan that leaves out
# duplicates, says how many it left out and keeps one of each. The check finds a song whose lyric file was
# deleted; the delete asks a second click before it deletes; "Remove from the program" keeps a song's files and
# stores it in `ignored_songs`. Removing a folder keeps its files. The dialog is answered by a stand-in for the
# system's, as a host's pick would be. Pictures are left in $ZOV_SHOTS.
#   settings_library.sh PLAYER BENCH
set -euo pipefail
player=$1 bench=$2
shots=${ZOV_SHOTS:-$HOME}
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

# NCN songs of the bench's into FOLDER, each titled PREFIX and its code, so that no two of them are duplicates:
# `ncn_folder FOLDER PREFIX COUNT`
ncn_folder() {
  "$bench" ncn-songs "$1" "$3" >/dev/null
  python3 -c '
import os, sys
folder, prefix = sys.argv[1], sys.argv[2].encode()
for name in os.listdir(folder):
    path = os.path.join(folder, name)
    lines = open(path, "rb").read().split(b"\r\n")
    lines[0] = prefix + b" " + name.split(".")[0].encode()
    open(path, "wb").write(b"\r\n".join(lines))' "$1/Lyrics" "$2"
}
# Enough songs that their scan is seen for a few frames, on a quiet machine too.
songs=10000
ncn_folder Hits Song $songs
ncn_folder Duets Duet 40

# The folder dialog, answered with what $HOME/answer holds.
stand_in_dialogs

query() { sqlite3 -readonly -cmd '.timeout 5000' "$data/songs.dat" "$1"; }
# How many songs of the catalogue's come from a folder of the home folder: `songs_in FOLDER COUNT`
songs_in() { answers "$2" "select count(*) from songs where path like '$HOME/$1/%'"; }
folders_are() { answers "$1" "select count(*) from sources"; }

start_player '{"tour_done": true, "language": "English", "test_songs_added": true}'
# Nearly as large as the screen, where the scan card's progress shows below its buttons.
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1900 1000
read -ra geometry <<<"$(geometry_of "$window")"
on_window "$window" key ctrl+comma
find_text "$window" "Song library"
click_at $text_at
# The page's cards begin right of the list of sections, a little past the middle of its names.
read -r nav_x _ <<<"$text_at"
cards_x=$((nav_x - geometry[0] + 110))
find_text "$window" "No song folders yet"
shot library_empty.png

# The page, scrolled to its end, where the scan card shows its progress.
to_the_end() {
  xdotool mousemove $(at $((geometry[2] / 2)) $((geometry[3] / 2)))
  xdotool click --repeat 10 --delay 30 5 mousemove 0 0
  sleep 0.5
}
# The add button, filled with the accent colour, is the first of the buttons below the card's note (the next one is
# outlined in that colour); the screen reader cannot read it. `add_folder FOLDER` picks FOLDER in the dialog it opens; `add_button` finds it first.
accent="74 116 255"
add_button() {
  to_the_end
  find_text "$window" "Scanning takes a moment"
  read -r _ note_y <<<"$text_at"
  note_y=$((note_y - geometry[1]))
}
# A button of the right-hand column of the scan card, found by what it reads below the note (the reader takes a
# row of buttons for one line): `press_scan_button TEXT`
press_scan_button() {
  add_button
  find_text "$window" "$1" $((cards_x + 270)) $((note_y + 10)) 430 100
  click_at $text_at
}
# The check's button, whose words the reader misses, stands above the rescan that leaves out duplicates, level
# with the add button.
press_check() {
  local add_y
  add_button
  find_text "$window" "Rescan · remove duplicates" $((cards_x + 270)) $((note_y + 10)) 430 100
  read -r add_y < <(centre_of_colour $((geometry[0] + cards_x)) $((geometry[1] + note_y + 12)) 240 50 "$accent" 2000 |
    cut -d' ' -f2)
  click_at "${text_at% *}" "$add_y"
  xdotool mousemove 0 0 # its hover text would cover what it finds
}
add_folder() {
  echo "$HOME/$1" >answer
  click_colour "$window" $cards_x $((note_y + 12)) 240 50 "$accent" 2000
}

# The scan of 10,000 songs takes a moment: the part of the screen below the card's buttons, where it shows its
# progress, is taken fifty times a second while it runs, and the pictures are read afterwards.
add_button
mkdir -p frames
ffmpeg -loglevel error -f x11grab -draw_mouse 0 -framerate 50 -video_size 720x200 \
  -i "$DISPLAY+$((geometry[0] + cards_x)),$((geometry[1] + note_y + 100))" -t 100 frames/%04d.png &
grabber=$!
own $grabber
sleep 0.5
add_folder Hits
await songs_in Hits $songs
kill $grabber
wait $grabber || true
grep -q -- '--directory' asked || fail "the dialog was not asked for a folder: $(cat asked)"
# What the scan showed while it ran: "Looking for song files…" by a spinner while it lists the folder, then a bar
# over "Reading songs N / 10000 · P%", which a quiet machine may show for a tenth of a second only. Each picture
# that differs from the one before the click is read, and the lines read are kept in $HOME/progress.
before=$(md5sum <frames/0001.png)
for frame in $(ls frames); do
  [ "$(md5sum <"frames/$frame")" != "$before" ] || continue
  read_lines=$(OMP_THREAD_LIMIT=1 python3 "$e2e_folder/screen_text.py" "frames/$frame" 0 0 "~~~~~~" 2>&1 |
    sed 's/.*what was read: //; s/ | /\n/g') || true
  printf '%s: %s\n' "$frame" "$(grep -E 'Looking for song files|Reading songs' <<<"$read_lines" | tr '\n' ' ')" >>progress
  if grep -qE "Reading songs [0-9]+ / $songs" <<<"$read_lines"; then
    cp "frames/$frame" "$shots/library_scanning.png"
    break
  fi
done
grep -qE 'Looking for song files|Reading songs' progress ||
  fail "no picture of the scan shows its progress; of $(ls frames | wc -l) taken, these differ: $(cat progress)"
echo "the scan showed, picture by picture: $(grep -E 'Looking|Reading' progress | tr '\n' ' ')"

# The folder's card: its badge, its name, and its count beside its path.
xdotool mousemove $(at $((geometry[2] / 2)) $((geometry[3] / 2))) click --repeat 10 --delay 30 4
find_text "$window" "$songs songs · $HOME/Hits"
read -r _ count_y <<<"$text_at"
# The badge left of the folder's name, outlined and lettered in the colour of NCN folders (a folder of song files
# has another); its small letters on their tinted box are more than the screen reader can read.
centre_of_colour $((geometry[0] + cards_x)) $((count_y - 45)) 100 60 "$accent" 80 >/dev/null ||
  fail "no NCN badge beside the folder's name"
find_text "$window" "Song library $songs" $((nav_x - geometry[0] - 100)) 0 240 "${geometry[3]}"
shot library_added.png

# A small folder and a copy of it, each added through the dialog: a plain scan keeps both copies of each song.
add_button
add_folder Duets
await songs_in Duets 40
cp -r Duets "Duets copy"
add_button
add_folder "Duets copy"
await songs_in "Duets copy" 40
await folders_are 3
# The rescan that leaves out duplicates keeps one of each, and says how many it left out.
press_scan_button "Rescan · remove duplicates"
find_text "$window" "The last scan left out 40 duplicate songs"
duplicates_gone() {
  answers 40 "select count(*) from songs where path like '$HOME/Duets/%' or path like '$HOME/Duets copy/%'" &&
    songs_in Hits $songs
}
await duplicates_gone
shot library_duplicates.png

# The check finds a song whose lyric file was deleted, and says why in the page's language. Its delete asks twice:
# the first click deletes nothing.
danger="255 93 115"
rm Hits/Lyrics/100008.lyr
press_check
to_the_end
find_text "$window" "Found 1 damaged song"
# The result's rows may have grown the page under a slow check after it was scrolled: scroll to its end again.
to_the_end
find_text "$window" "100008 · No lyrics file"
read -r _ line_y <<<"$text_at"
shot library_check.png
# Its buttons stand on the row below the list, beyond the reader's reach in their frames: "Remove from the
# program" filled with the accent colour, then the delete button outlined and lettered in red, which becomes the
# confirmation, filled red.
row=($((geometry[0] + cards_x)) $((line_y + 10)) 800 50)
xdotool mousemove 0 0
delete=$(centre_of_colour "${row[@]}" "$danger" 300) || fail "no delete button below the damaged song"
click_at $delete
xdotool mousemove 0 0
filled() {
  local count
  count=$(ffmpeg -loglevel error -f x11grab -video_size "${row[2]}x${row[3]}" -i "$DISPLAY+${row[0]},${row[1]}" \
    -frames:v 1 -f rawvideo -pix_fmt rgb24 - | od -An -tu1 -v -w3 | awk '$1 == 255 && $2 == 93 && $3 == 115' | wc -l)
  ((count > 3000)) || { echo "only $count red pixels on the row: no filled confirmation" && return 1; }
}
await filled
sleep 1
for file in Hits/Song/100008.mid Hits/Cursor/100008.cur; do
  [ -e "$file" ] || fail "the first click on the delete button deleted $file"
done
shot library_delete_asks.png
click_at $(centre_of_colour "${row[@]}" "$danger" 3000)
deleted() {
  [ ! -e Hits/Song/100008.mid ] && [ ! -e Hits/Cursor/100008.cur ] ||
    { echo "Hits still holds $(ls Hits/*/100008.*)" && return 1; }
  songs_in Hits $((songs - 1))
}
await deleted

# "Remove from the program", filled with the accent colour left of the delete button, keeps the files.
rm Hits/Lyrics/100007.lyr
press_check
to_the_end
find_text "$window" "100007 · No lyrics file"
read -r _ line_y <<<"$text_at"
xdotool mousemove 0 0
click_at $(centre_of_colour $((geometry[0] + cards_x)) $((line_y + 10)) 300 50 "$accent" 1000)
await songs_in Hits $((songs - 2))
for file in Hits/Song/100007.mid Hits/Cursor/100007.cur; do
  [ -e "$file" ] || fail "\"Remove from the program\" deleted $file"
done
shot library_removed_song.png

# A folder taken out of the library, by the dark button that ends its card's first line (the page's own dark
# ground lies beyond the card), keeps its files.
xdotool mousemove $(at $((geometry[2] / 2)) $((geometry[3] / 2))) click --repeat 10 --delay 30 4
find_text "$window" "Duets copy"
read -r name_x name_y <<<"$text_at"
xdotool mousemove 0 0
remove=$(centre_of_colour $((name_x + 100)) $((name_y - 10)) $((geometry[0] + cards_x + 690 - name_x - 100)) 45 \
  "3 4 9" 300) || fail "no remove button on the line of the folder's name"
click_at $remove
await folders_are 2
[ "$(ls "Duets copy/Lyrics" | wc -l)" = 40 ] || fail "taking the folder out of the library deleted its files"
answers 0 "select count(*) from songs where path like '$HOME/Duets copy/%'" ||
  fail "the songs of the folder taken out are still listed"
shot library_removed_folder.png

# The song taken out is stored as one to leave out, by its music file, once the player ends.
close_window 'ZOVELTA KARAOKE'
ended "${owned[0]}" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"
ignored=$(python3 -c "import json; print('\n'.join(json.load(open('$data/config.json')).get('ignored_songs', [])))")
[ "$ignored" = "$HOME/Hits/Song/100007.mid" ] || fail "ignored_songs holds \"$ignored\""

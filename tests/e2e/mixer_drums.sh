#!/usr/bin/env bash
# The drum source chips of the docked mixer in advanced mode, heard on the instrument test song's kick alone (its
# strip soloed; it comes in on the sixth bar, 12 s in), with a drums folder whose numbered WAV files are tones:
# the kick's (36) one of 1500 Hz. "ไฟล์ WAV" makes the kick play its file and "SoundFont" the sound file's kick
# again; with "เลือกเอง" a WAV picked for the kick's box (a tone of 700 Hz, handed over by a stand-in for the file
# dialog) plays in its place. The mixer is opened with Ctrl Up on a window of 1280 x 780, and its chips and strips
# found by what the player lists: with WAV drums the strips stand lower, under the pieces' file boxes.
set -euo pipefail
player=$(realpath "$1")

source "$(dirname "$0")/show_tools.sh"
source "$(dirname "$0")/mixer_tools.sh"

cd "$HOME" # the drums folder is looked for from the working folder too
mkdir -p "zov Drums"
tone() { ffmpeg -loglevel error -f lavfi -i "sine=f=$1:d=0.5" -af volume=0.5 -ar 48000 "$2"; }
tone 1500 "zov Drums/36.wav"
tone 1900 "zov Drums/38.wav"
tone 2500 "zov Drums/42.wav"
tone 700 picked.wav
stand_in_dialogs "$HOME/picked.wav"

mixer_on_test_song '{"tour_done": true, "mixer_docked": true, "advanced": true, "human_drums": 0}'
strip_widget Kick "โซโล่"
press $widget
take_heard 15 soundfont
click_widget "ไฟล์ WAV"
sleep 2 # the folder is read
take_heard 15 wav
click_widget "เลือกเอง"
sleep 1
strip_widget Kick "กดเพื่อเลือกไฟล์ WAV ให้ชิ้นนี้"
press $widget
sleep 2
take_heard 15 picked
click_widget "SoundFont"
sleep 2
take_heard 15 soundfont_again

echo "the kick at 1500 Hz: $(band_db soundfont 1500) dB from the sound file, $(band_db wav 1500) dB from its WAV," \
  "$(band_db soundfont_again 1500) dB from the sound file again; at 700 Hz: $(band_db wav 700) dB from its WAV," \
  "$(band_db picked 700) dB from the picked one"
louder "$(band_db wav 1500)" "$(band_db soundfont 1500)" 12 || fail "\"ไฟล์ WAV\" did not make the kick play its file"
louder "$(band_db picked 700)" "$(band_db wav 700)" 12 || fail "the WAV picked for the kick does not play"
louder "$(band_db wav 1500)" "$(band_db soundfont_again 1500)" 12 ||
  fail "\"SoundFont\" left the kick playing its WAV file"

close_window 'ZOVELTA KARAOKE'
ended "$player_pid" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

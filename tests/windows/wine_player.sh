#!/usr/bin/env bash
# The player built for Windows, run under Wine as a host runs it: on a fresh Windows user, with Wine's sound
# going to a sound server's silent output, whose monitor is what the room hears. The older name's settings are
# taken over; a test song is found by typing its title, heard, recorded from the bar into an MP3 that ffprobe
# reads, counted, and the count kept over a restart; a library in Thai-named folders under the Music folder, over
# 300 characters deep, is scanned, its song found by its Thai title and heard, and Insert raises its key. The
# window, maximised, goes full screen and into mini mode and comes back maximised, and starts maximised. Its help
# and an option's error are printed to the console it was started from. Without Media Foundation it plays too.
# Skips where a tool is missing.
#   wine_player.sh WINDOWS_BUILD    (under scripts/headless --no-sound)
set -euo pipefail
build=$(realpath "$1")
source "$(dirname "$0")/wine_tools.sh"

# Help and an option's error reach the console it was started from, though the program has no console of its own.
# Into files: Wine's services, started with the first program, would hold a pipe open.
timeout $patience "$wine_run" "$build/bin/zov_karaoke.exe" --help &>"$HOME/help.txt" || fail "--help failed"
grep -q '^USAGE:' "$HOME/help.txt" || fail "--help printed: $(cat "$HOME/help.txt")"
! timeout $patience "$wine_run" "$build/bin/zov_karaoke.exe" -s &>"$HOME/option.txt" ||
  fail "an option without its value was taken"
grep -q -- '--soundfont needs a value' "$HOME/option.txt" ||
  fail "an option without its value printed: $(cat "$HOME/option.txt")"

# The settings of the player's older name are taken over on the first start, when there is no data folder yet.
older=$user_folder/AppData/Roaming/melorin-karaoke/data
mkdir -p "$older"
echo '{"tour_done": true, "language": "Thai"}' >"$older/config.json"
"$wine_run" "$build/bin/zov_karaoke.exe" &>"$HOME/player.log" &
own $!
player=$!
await window_of 'ZOVELTA KARAOKE'
window=$(window_of 'ZOVELTA KARAOKE')
grep -q '"tour_done": true' "$data/config.json" || fail "the older folder's settings were not copied"
[ -f "$older/config.json" ] || fail "the older folder lost its settings"
is_listed() { answers 8 "select count(*) from songs where uid glob 'ZOVTEST[1-8]'"; }
await is_listed

# Found by its title, and played.
sing "$window" "jazz test"
await plays "ZOVELTA KARAOKE Jazz Test"
await is_heard

# Recorded from the bar's button: the group's button shows its members above it, the sound recorder on the left;
# while it records, the group's button stops it.
read -ra geometry <<<"$(geometry_of "$window")"
click_colour "$window" $((geometry[2] / 2)) -70 0 0 "255 93 115" 20
read -r group_x group_y <<<"$clicked_at"
click_colour "$window" $((group_x - geometry[0] - 60)) $((group_y - geometry[1] - 110)) 50 80 "255 93 115" 10
recordings=$user_folder/Music/ZOV\ Recordings
# Stopped once the file holds two seconds of the song, at the 192 kbps that a recording takes unless told.
has_recorded() {
  local size
  size=$(find "$recordings" "$HOME/Music" -name '*.mp3' -printf '%s\n' 2>/dev/null | sed -n 1p)
  ((${size:-0} >= 2 * 192000 / 8)) || { echo "the recording holds ${size:-no} bytes in $recordings" && return 1; }
}
await has_recorded
click_at "$group_x" "$group_y"
is_saved() {
  local file
  file=$(find "$recordings" "$HOME/Music" -name '*.mp3' 2>/dev/null | sed -n 1p)
  [ -n "$file" ] || { echo "no MP3 in $recordings" && return 1; }
  ffprobe -v error -show_entries format=format_name,duration -of csv=p=0 "$file"
}
await is_saved
has_sound "$(find "$recordings" -name '*.mp3' | sed -n 1p)" >/dev/null || fail "the recording is silent"

# Played to its end, counted, and kept over a restart with the settings.
has_ended() { show_matches '"playing":false'; }
await has_ended
expect "plays" "$(query "select uid, plays from stats")" "ZOVTEST5|1"
# Maximised, full screen and back, into mini mode and back: maximised each time it comes back, and at the restart.
comes_back_maximised "$window"
close_and_wait 'ZOVELTA KARAOKE' $player
grep -q '"language": "Thai"' "$data/config.json" || fail "the settings were not saved"

# A library in a folder with a Thai name under the user's Music folder, given on the command line, is scanned,
# and its song found by typing its Thai title. NCN keeps its titles in TIS-620. The library lies in folders of
# long Thai names, its path over 300 characters long, past where Windows' calls stop without the long form.
cd "$HOME"
"$wine_run" "$build/bin/zov_bench.exe" ncn-songs NCN 1 >/dev/null
LC_ALL=C sed -i "1s/^[^\r]*/$(printf ลมหนาว | iconv -f UTF-8 -t TIS-620)/" NCN/Lyrics/100000.lyr
"$wine_run" "$build/bin/zov_bench.exe" convert NCN Converted >/dev/null
library='เพลงไทย'
for album in 1 2 3 4 5 6 7 8 9 10; do library+="\\เพลงลูกทุ่ง หมอลำ ชุดรวมฮิต $album"; done
mkdir -p "$(dirname "$user_folder/Music/${library//\\//}")"
mv Converted "$user_folder/Music/${library//\\//}"
# Wine takes the keys' letters from the keyboard's layout as it was when it started, and xdotool types
# letters that are not on it by changing the layout: the player starts on a Thai keyboard.
setxkbmap th
"$wine_run" "$build/bin/zov_karaoke.exe" -L 'C:\users\'"$(whoami)"'\Music\'"$library" &>>"$HOME/player.log" &
own $!
player=$!
await window_of 'ZOVELTA KARAOKE'
window=$(window_of 'ZOVELTA KARAOKE')
await stays_maximised "$window"
is_scanned() { answers 1 "select count(*) from songs where uid = '100000'"; }
await is_scanned
expect "plays after a restart" "$(query "select uid, plays from stats")" "ZOVTEST5|1"
sing "$window" "ลมหนาว"
await plays "ลมหนาว"
await is_heard
xdotool key Insert
raised() { show_matches '"key":1,'; }
await raised
close_and_wait 'ZOVELTA KARAOKE' $player
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

# On a Windows without Media Foundation (the N editions), the player starts and plays all the same. The show that
# was closed with its song under way is not offered back, so that the keys go to the search.
setxkbmap us
rm -f "$data/session.json"
WINEDLLOVERRIDES="mscoree,mshtml,winedbg.exe,mfplat,mf,mfreadwrite=" "$wine_run" "$build/bin/zov_karaoke.exe" &>>"$HOME/player.log" &
own $!
player=$!
await window_of 'ZOVELTA KARAOKE'
window=$(window_of 'ZOVELTA KARAOKE')
sing "$window" "jazz test"
await plays "ZOVELTA KARAOKE Jazz Test"
await is_heard
close_and_wait 'ZOVELTA KARAOKE' $player
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"
echo "The player built for Windows found, played, recorded and kept its songs under Wine, also without Media Foundation"

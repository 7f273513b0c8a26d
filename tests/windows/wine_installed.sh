#!/usr/bin/env bash
# The Windows package as a host meets it, under Wine: the installer runs silently on a fresh Windows user and puts
# the programs in Program Files with their Start-menu entries and the lite player's on the desktop; the player, started from its entry, copies the data
# folder of its older name into the one it makes, as it was, and plays a test song that is heard; the song
# converter, started from its entry, converts an NCN library in Thai-named folders, and the SoundFont converter
# packs a bank; the lyric painter, from its entry, opens an MP3 with a Thai name through Windows' own file dialog,
# paints it and exports it through the folder dialog, each path typed into the dialog with its Thai letters; the
# player started again from its entry keeps its settings, its catalogue and its count of plays, and adds the
# library's Thai-named folder through its folder dialog; the installed player then finds the converted song and the
# painted one by their Thai titles, with the packed bank, and plays them; the lite player, from its entry, finds a
# test song, plays it and keeps the catalogue and settings that it shares with the full player; the uninstaller takes away the programs,
# their entries and their registry keys and leaves the host's data and songs; while the player ran, neither the
# installer nor the uninstaller changed anything, silent or clicked. Only the installed programs run, with
# none of the build's libraries on Wine's search path. What the host saw on the way is kept in WINDOWS_BUILD/screens.
# Skips where a tool is missing.
#   wine_installed.sh PACKAGE_FOLDER WINDOWS_BUILD    (under scripts/headless --no-sound)
set -euo pipefail
package=$(realpath "$1") build=$(realpath "$2")
shots=$build/screens  # what the host saw on the way, for a look
mkdir -p "$shots"
source "$(dirname "$0")/wine_tools.sh"

setup=$(find "$package" -maxdepth 1 -name 'ZOVELTA-KARAOKE-*-windows-x64-setup.exe' | sed -n 1p)
[ -n "$setup" ] || fail "no installer in $package (scripts/package-windows makes it)"
# The installed programs alone: what they need must have come with them.
installed_run() { env -u WINEPATH WINEDLLOVERRIDES='mscoree,mshtml,winedbg.exe,winemenubuilder.exe=' wine "$@"; }
export -f installed_run
me=$(whoami)
windows_home='C:\users\'$me
installed=$WINEPREFIX/drive_c/Program\ Files/ZOVELTA\ KARAOKE
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/ZOVELTA\ KARAOKE

# Installed silently.
timeout $patience bash -c 'installed_run "$1" /S' - "$setup" ||
  fail "the silent installer did not end well within $patience s"
timeout $patience wineserver -w || fail "Wine's programs did not end within $patience s of the installer"
for file in zov_karaoke.exe zov_karaoke_lite.exe ZOV_Song_Dodoveroz.exe ZOV_SoundFont_Dodoveroz.exe \
  ZOV_Lyric_Painter.exe uninstall.exe soundfonts/MuseScore_General.sf3 licences/musescore-general.txt \
  licences/mingw-w64/copyright licences/gcc-runtime/copyright ffmpeg.exe; do
  [ -s "$installed/$file" ] || fail "the installer put no $file in Program Files"
done
[ -n "$(ls "$installed/licences")" ] || fail "the installer put no licences in Program Files"
mapfile -t entries < <(cd "$menu" 2>/dev/null && ls)
expect "Start-menu entries" "${entries[*]}" \
  "Uninstall.lnk ZOV KARAOKE Lite.lnk ZOV Lyric Painter.lnk ZOV Song Dodoveroz.lnk ZOV SoundFont Dodoveroz.lnk ZOVELTA KARAOKE.lnk"
desktop_entry=$WINEPREFIX/drive_c/users/Public/Desktop/ZOV\ KARAOKE\ Lite.lnk
[ -s "$desktop_entry" ] || fail "the installer put no lite player on the desktop: $(ls "$(dirname "$desktop_entry")")"
registered() { wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ZOVELTA KARAOKE' /v "$1"; }
grep -q 'uninstall.exe" /S' < <(registered QuietUninstallString) || fail "Windows was not told how to uninstall it"
# Add/Remove Programs shows the size of what is installed, in KB.
size=$(registered EstimatedSize | awk '/EstimatedSize/ { print $3 }' | tr -d '\r')
installed_kb=$(du -sk --apparent-size "$installed" | cut -f1)
((size > installed_kb * 9 / 10 && size < installed_kb * 11 / 10)) ||
  fail "Add/Remove Programs gives a size of $size KB for the $installed_kb KB installed"
# One version everywhere a host reads it: the player's own, as its help gives it, is the installer's, the
# zip's and the programs' version information.
installed_run "$installed/zov_karaoke.exe" --help &>"$HOME/help.txt" || fail "--help failed"
version=$(sed -n '1s/^zov_karaoke \([0-9.]*\) - .*/\1/p' "$HOME/help.txt" | tr -d '\r')
[ -n "$version" ] || fail "the help names no version: $(head -1 "$HOME/help.txt")"
expect "the version in Add/Remove Programs" "$(registered DisplayVersion | awk '/DisplayVersion/ { print $3 }' | tr -d '\r')" \
  "$version"
[ -f "$package/ZOVELTA-KARAOKE-$version-windows-x64.zip" ] || fail "no zip of version $version: $(ls "$package")"
expect "the player's version information" "$("$(dirname "$0")/file_version.py" "$installed/zov_karaoke.exe" | xargs)" \
  "$version.0 $version.0 $version $version"
expect "the song converter's product version" \
  "$("$(dirname "$0")/file_version.py" "$installed/ZOV_Song_Dodoveroz.exe" | sed -n 4p)" "$version"
for file in "$setup" "$installed/uninstall.exe"; do
  expect "the version information of $(basename "$file")" "$("$(dirname "$0")/file_version.py" "$file" | xargs)" \
    "$version.0 $version.0 $version $version"
done
# What a user may not change on Windows; the programs write their files elsewhere.
find "$installed" | sort >"$HOME/installed.txt"

# The player, from its entry in the Start menu, on a user with no data folder yet but with the data folder of the
# player's older name: its files are copied on the first start, as they were, and its subfolders are not.
[ ! -e "$data" ] || fail "the new user already had a data folder"
older=$user_folder/AppData/Roaming/melorin-karaoke/data
mkdir -p "$older/reports"
echo '{"tour_done": true, "language": "English"}' >"$older/config.json"
printf 'ลมหนาว\r\nฝนตก\r\n' >"$older/เพลงโปรด.txt"
head -c 65536 /dev/urandom >"$older/backup.bin"
echo '{}' >"$older/reports/older.json"
(cd "$older" && find . -type f -exec md5sum {} + | sort -k2) >"$HOME/older.md5"
start_entry() { installed_run start /unix "$menu/$1.lnk"; }
start_entry 'ZOVELTA KARAOKE'
await window_of 'ZOVELTA KARAOKE'
window=$(window_of 'ZOVELTA KARAOKE')
[ -d "$data" ] || fail "the player made no data folder at $data"
# The player rewrites its settings file; the older name's settings are seen at work below (no tour, English).
for file in เพลงโปรด.txt backup.bin; do
  cmp "$older/$file" "$data/$file" || fail "the older data folder's $file was not copied as it was"
done
[ ! -e "$data/reports/older.json" ] || fail "the older data folder's subfolder was copied"
(cd "$older" && find . -type f -exec md5sum {} + | sort -k2) | diff "$HOME/older.md5" - ||
  fail "the older data folder was changed"
is_listed() { answers 8 "select count(*) from songs where uid glob 'ZOVTEST[1-8]'"; }
await is_listed
sing "$window" "jazz test"
await plays "ZOVELTA KARAOKE Jazz Test"
await is_heard

# While the player runs, neither the installer nor the uninstaller changes anything: silent, they end with code 2;
# clicked, they ask the host to close it (Retry, Cancel), and Cancel ends them so.
what_is_installed() {
  find "$installed" "$menu" "$desktop_entry" -printf '%p %s %T@\n' | sort
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ZOVELTA KARAOKE' | tr -d '\r'
  wine reg query 'HKLM\Software\ZOVELTA KARAOKE' | tr -d '\r'
}
what_is_installed >"$HOME/installed-running.txt"
ends_with_2() {
  local code=0
  timeout $patience bash -c 'installed_run "$@"' - "$@" || code=$?
  expect "the code of $(basename "$1") ${*:2} beside the running player" "$code" 2
}
# Whatever one of them went on to start, as the uninstaller starts the uninstaller proper, would run as it ended:
# no Windows program of this Wine runs but the player and Wine's own.
nothing_else_runs() {
  local pid program others=()
  for pid in $(pgrep -u "$(id -u)" -f '\.exe'); do
    grep -qzxF "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null || continue
    program=$(tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | sed -n 1p)
    [[ ${program,,} == *.exe && ${program,,} != 'c:\windows\'* && ${program,,} != *'\zov_karaoke.exe' ]] ||
      continue
    others+=("$program")
  done
  ((${#others[@]} == 0)) || { echo "beside the player runs ${others[*]}" && return 1; }
}
ends_with_2 "$setup" /S
ends_with_2 "$installed/uninstall.exe" /S
await nothing_else_runs
what_is_installed | diff "$HOME/installed-running.txt" - || fail "a silent run beside the running player changed it"
# Clicked: the language is asked first (English, as the system's), then the folder, and Install asks to close it.
asked_to_close() {
  await window_of "$1"
  find_text "$(window_of "$1")" "Close them, then try again"
  shot "$2"
  xdotool key Escape
}
installed_run "$setup" &
clicked=$!
await window_of "ZOVELTA KARAOKE $version"
on_window "$(window_of "ZOVELTA KARAOKE $version")" key Return
await window_of "ZOVELTA KARAOKE $version Setup"
on_window "$(window_of "ZOVELTA KARAOKE $version Setup")" key Return
asked_to_close "ZOVELTA KARAOKE $version Setup" installed-setup-asks.png
code=0 && wait $clicked || code=$?
expect "the code of the installer cancelled beside the running player" "$code" 2
installed_run "$installed/uninstall.exe" &
clicked=$!
asked_to_close "ZOVELTA KARAOKE $version Uninstall" installed-uninstaller-asks.png
code=0 && wait $clicked || code=$?
expect "the code of the uninstaller cancelled beside the running player" "$code" 2
what_is_installed | diff "$HOME/installed-running.txt" - || fail "a clicked run beside the running player changed it"
# The host changes a setting: the lyrics' layout, from the wide one.
on_window "$window" key ctrl+l
# Skipped to the end before closing: a show closed with a song under way is offered back on the next start.
on_window "$window" key End
ended_song() { show_matches '"playing":false'; }
await ended_song
close_and_wait 'ZOVELTA KARAOKE'
show_matches '"clean":true' >/dev/null || fail "the player's show was not closed cleanly: $(show_matches x)"
[ -s "$data/config.json" ] || fail "the player kept no settings in $data"
settings_kept() {
  grep -q '"tour_done": true' "$data/config.json" && grep -q '"language": "English"' "$data/config.json" &&
    grep -q '"lyric_mode": "Scroll"' "$data/config.json" ||
    { echo "the settings file holds: $(grep -E 'tour_done|"language"|lyric_mode' "$data/config.json")" && return 1; }
}
settings_kept || fail "the older folder's settings and the host's change were not kept: $(settings_kept)"
catalogue=$(query "select uid, path from songs order by uid")
expect "plays" "$(query "select uid, plays from stats")" "ZOVTEST5|1"
find "$installed" -newer "$HOME/installed.txt" | sort | grep . && fail "the player wrote into Program Files"

# A converter's run from its Start-menu entry, on its folders as a host picked them last time:
#   run_tool SETTINGS_NAME ENTRY TITLE SOURCE DESTINATION    (the folders below the Windows user's folder)
run_tool() {
  local settings=$user_folder/AppData/Roaming/$1/data
  mkdir -p "$settings"
  printf 'source=%s\ndest=%s\n' "$windows_home\\${4//\//\\}" "$windows_home\\${5//\//\\}" >"$settings/studio.txt"
  start_entry "$2"
  begin_tool_run "$3" "$user_folder/$5"
}

# Two NCN songs with Thai titles (NCN keeps them in TIS-620), in a folder with a Thai name, made by the build's
# bench program.
cd "$user_folder"
"$wine_run" "$build/bin/zov_bench.exe" ncn-songs NCN 2 >/dev/null
for title in 100000:ลมหนาว 100001:ฝนตก; do
  LC_ALL=C sed -i "1s/^[^\r]*/$(printf %s "${title#*:}" | iconv -f UTF-8 -t TIS-620)/" "NCN/Lyrics/${title%%:*}.lyr"
done
mv NCN "เพลงเอ็นซีเอ็น"
library=Music/เพลงไทย
converted() { [ "$(find "$library" -name '*.zov' | wc -l)" = 2 ] || { ls -R "$library" && return 1; }; }
run_tool ZOV_SONG_STUDIO 'ZOV Song Dodoveroz' 'ZOV Song' "เพลงเอ็นซีเอ็น" "$library"
await converted
find_text "$(window_of 'ZOV Song')" "เสร็จแล้ว (2/2)"  # the run's end, as its window tells it
shot installed-song-converter.png
close_and_wait 'ZOV Song'

mkdir -p "ซาวด์ฟอนต์" && cp /usr/share/sounds/sf2/TimGM6mb.sf2 "ซาวด์ฟอนต์/"
packed() { [ -s "คลังเสียง/TimGM6mb.zovsf" ] || { ls -l "คลังเสียง" && return 1; }; }
run_tool ZOV_SOUND_STUDIO 'ZOV SoundFont Dodoveroz' 'ZOV SoundFont' "ซาวด์ฟอนต์" "คลังเสียง"
await packed
find_text "$(window_of 'ZOV SoundFont')" "เสร็จแล้ว (1/1)"
shot installed-soundfont-converter.png
close_and_wait 'ZOV SoundFont'

# Windows' own file dialog, answered as a host answers it: the path typed into its name box, Thai letters and all,
# and Enter once the box holds it. Wine takes the keys' letters from the keyboard's layout as it was when the
# program started, and the letters that xdotool types by changing the layout lose their case or the first of them:
# the program starts on a layout with both the Latin and the Thai letters (see `set_layout`). The screen is kept as
# NAME before Enter: `answer_dialog TITLE PATH NAME`
answer_dialog() {
  await window_of "$1"
  type_into_dialog "$1" "$2"
  shot "installed-dialog-$3.png"
  on_window "$(shown_window "$1")" key Return
  dialog_gone() { [ -z "$(window_of "$1")" ] || { echo "the dialog \"$1\" is still open" && return 1; }; }
  await dialog_gone "$1"
}

# The painter, from its entry in the Start menu: an MP3 with a Thai name opened through the file dialog, three
# words painted in time and the song exported through the folder dialog into the library.
ffmpeg -loglevel error -f lavfi -i 'sine=frequency=440:duration=20' -ac 2 -b:a 128k "เพลงทดสอบ.mp3"
set_layout us,th
start_entry 'ZOV Lyric Painter'
await window_of 'ZOV Lyric Painter'
painter=$(window_of 'ZOV Lyric Painter')
# A control's hover text comes up below it, over what follows: the song's length below the button that opens the
# song, the export button below the box of the rights. So the pointer does not rest where it clicked; a click is
# the press and the release, taken whether or not the pointer stays for the frame that takes them.
click_text() {
  find_text "$painter" "$1"
  click_at $text_at
  xdotool mousemove 0 0
}
click_text English
click_text "Choose song file"
answer_dialog "Choose the song file" "$windows_home\\เพลงทดสอบ.mp3" painter-open
find_text "$painter" "Length: 0:20"  # the MP3's
# The painter shows TEXT that was typed into it after its DIALOG dialog had closed: `await took_keys TEXT DIALOG`
took_keys() {
  local geometry picture=$HOME/typed.png
  read -ra geometry <<<"$(geometry_of "$painter")"
  ffmpeg -loglevel error -y -f x11grab -video_size "${geometry[2]}x${geometry[3]}" \
    -i "$DISPLAY+${geometry[0]},${geometry[1]}" -frames:v 1 "$picture" &&
    OMP_THREAD_LIMIT=1 python3 "$e2e_folder/screen_text.py" "$picture" "${geometry[0]}" "${geometry[1]}" "$1" \
      &>/dev/null ||
    { echo "it shows no \"$1\": the painter took no key after its $2 dialog closed" && return 1; }
}
# Reading finds a line, and the steps' buttons share one: the way from step to step is the button to the next, the
# only button at the right of the window's lower half above the player's row, found by its face's colour (58 60 65),
# asked for a little darker so that the cards' frames (61 63 69) are not taken with it, and looked for in a strip
# left of the cards' rounded corners. The next click waits for a frame that shows the step clicked to, by its first
# words (`next_step WORDS`): a second click on the button before then would be taken in the same frame, as one.
next_step() {
  local geometry
  read -ra geometry <<<"$(geometry_of "$painter")"
  click_colour "$painter" -75 $((geometry[3] / 2)) 35 -160 "48 50 55" 400
  find_text "$painter" "$1"
}
next_step "Listen to each channel"
next_step "Type or paste the lyrics"
read -r x y <<<"$text_at"
# The keys go to the painter once it has the keyboard back from the dialog: a program that leaves it nowhere after a
# dialog takes the clicks and none of the keys.
on_window "$painter"
click_at "$x" $((y + 90))  # the lyrics' box below the hints
xdotool type --delay 60 "one two"
xdotool key Return
xdotool type --delay 60 "three"
await took_keys "one two" "song-file"
next_step "How to paint"
# Painted as the song plays, a piece a key, as a host taps them. The song plays once its button of play and pause,
# at the left of the player's row, is lit (the colour of a choice taken).
painter_plays() {
  local geometry
  read -ra geometry <<<"$(geometry_of "$painter")"
  centre_of_colour "${geometry[0]}" $((geometry[1] + geometry[3] - 80)) 200 80 "154 230 180" 500 >/dev/null
}
on_window "$painter" key p
await painter_plays
xdotool key --delay 700 space space space
find_text "$painter" "Everything is painted"
shot installed-painter-painted.png
# Paused before the export. Under Wine the painter draws with OpenGL through the connection to the X server on
# which Wine shows the dialog's window from the dialog's thread, and on a loaded machine the two were seen to wait
# for each other for good while the song played: the dialog's window made but never shown, and the painter's frames
# stopped. Windows has no such connection.
painter_paused() { ! painter_plays 2>/dev/null || { echo "the painter still plays" && return 1; }; }
on_window "$painter" key p
await painter_paused
next_step "Check piece by piece"
click_text "I have the right"
shot installed-painter-export.png
click_text "Export as a"
answer_dialog "Choose the folder for the .zovM file" "$windows_home\\Music\\เพลงไทย" painter-export
exported() { [ -s "$library/เพลงทดสอบ.zovm" ] || { ls -l "$library" && return 1; }; }
await exported
# A song code typed after the folder dialog, into its box right of its label, as a host changes a detail after an
# export.
find_text "$painter" "Song code (optional)"
read -r x y <<<"$text_at"
click_at $((x + 250)) "$y"
xdotool type --delay 60 "4711"
await took_keys "4711" "folder"
close_and_wait 'ZOV Lyric Painter'

# The player started again from its entry keeps its settings, its catalogue and its count of plays, and adds the
# library's folder, picked through its folder dialog from the list of commands. What came into the older data
# folder since is not copied: that was done once.
echo later >"$older/later.txt"
start_entry 'ZOVELTA KARAOKE'
await window_of 'ZOVELTA KARAOKE'
window=$(window_of 'ZOVELTA KARAOKE')
[ ! -e "$data/later.txt" ] || fail "the older data folder was copied again at the second start"
await is_listed
expect "the catalogue after a restart" "$(query "select uid, path from songs order by uid")" "$catalogue"
expect "plays after a restart" "$(query "select uid, plays from stats")" "ZOVTEST5|1"
read -ra geometry <<<"$(geometry_of "$window")"
click_at $((geometry[0] + geometry[2] / 2)) $((geometry[1] + geometry[3] / 3))
rm -f "$screen_list"
on_window "$window" key ctrl+k
await window_shows "Type a command"
on_window "$window" type --delay 80 "add a song folder"
await window_shows "add a song folder"
xdotool key Return
answer_dialog "Choose a song folder" "$windows_home\\Music\\เพลงไทย" player-library
is_added() {
  answers 3 "select count(*) from songs where title in ('ลมหนาว', 'ฝนตก', 'เพลงทดสอบ')"
}
await is_added
shot installed-player-library.png
# The player takes a key once its folder dialog has closed: Esc closes the settings, which the command opened.
await has_keyboard "$window"
await window_shows "General settings"
rm -f "$screen_list"
xdotool key Escape
settings_closed() {
  [ -s "$screen_list" ] && ! window_shows "General settings" >/dev/null ||
    { echo "the settings still show: the player took no key after its folder dialog closed" && return 1; }
}
await settings_closed
close_and_wait 'ZOVELTA KARAOKE'
settings_kept || fail "the settings were not kept over a restart: $(settings_kept)"
expect "the library's folder" "$(query "select path from sources where path like '%เพลงไทย%'")" \
  "$windows_home\\Music\\เพลงไทย"

# The installed player on that library and bank finds both songs by typing their Thai titles. Wine takes the
# keys' letters from the keyboard's layout as it was when it started, and xdotool types letters that are not on
# it by changing the layout: the player starts on a Thai keyboard.
set_layout th
installed_run "$installed/zov_karaoke.exe" -L "$windows_home\\Music\\เพลงไทย" \
  -s "$windows_home\\คลังเสียง\\TimGM6mb.zovsf" &>"$HOME/player.log" &
own $!
player=$!
await window_of 'ZOVELTA KARAOKE'
window=$(window_of 'ZOVELTA KARAOKE')
is_scanned() { answers 3 "select count(*) from songs where title in ('ลมหนาว', 'ฝนตก', 'เพลงทดสอบ')"; }
await is_scanned
sing "$window" "ลมหนาว"
await plays "ลมหนาว"
await is_heard
sing "$window" "เพลงทดสอบ"  # queued after the one that plays, and skipped to
is_queued() { show_matches '"queue":\[[^]]*"title":"เพลงทดสอบ"'; }
await is_queued
on_window "$window" key End
await plays "เพลงทดสอบ"
await is_heard
close_and_wait 'ZOVELTA KARAOKE' $player
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

# The lite player from its entry, on the full player's settings and catalogue: a test song found and heard; a
# restart keeps what both players share. The show that the full player left with its song under way is not
# offered back, so that the keys go to the search. Its search is typed in Latin letters, which the Thai keyboard
# lacks: xdotool would lend each a key of its own, and Wine, which learns of the lent key after its letter has come,
# loses some of them ("blues test" came as "bue et"). So it starts on an English keyboard.
rm -f "$data/session.json"
set_layout us
start_entry 'ZOV KARAOKE Lite'
await window_of 'ZOVELTA KARAOKE'
window=$(window_of 'ZOVELTA KARAOKE')
await is_listed
sing "$window" "blues test"
await plays "ZOVELTA KARAOKE Blues Test"
await is_heard
shot installed-lite.png
on_window "$window" key End
await ended_song
close_and_wait 'ZOVELTA KARAOKE'
catalogue=$(query "select uid, path from songs order by uid")
start_entry 'ZOV KARAOKE Lite'
await window_of 'ZOVELTA KARAOKE'
await is_listed
expect "the catalogue after lite's restart" "$(query "select uid, path from songs order by uid")" "$catalogue"
close_and_wait 'ZOVELTA KARAOKE'
settings_kept || fail "the shared settings were not kept over lite's runs: $(settings_kept)"
grep -q '"lite_ready": true' "$data/config.json" || fail "lite kept no first-run mark in the shared settings"
find "$installed" -newer "$HOME/installed.txt" | sort | grep . && fail "the lite player wrote into Program Files"

# Uninstalled silently. The uninstaller runs on from a copy of itself, so it is Wine that is waited for.
timeout $patience bash -c 'installed_run "$1" /S' - "$installed/uninstall.exe" ||
  fail "the silent uninstaller did not end well within $patience s"
timeout $patience wineserver -w || fail "Wine's programs did not end within $patience s of the uninstaller"
[ ! -e "$installed" ] || fail "the uninstaller left $(find "$installed" | sed -n 1,5p)"
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu entries"
[ ! -e "$desktop_entry" ] || fail "the uninstaller left the lite player on the desktop"
! registered DisplayName &>/dev/null || fail "the uninstaller left its registry key"
! wine reg query 'HKLM\Software\ZOVELTA KARAOKE' &>/dev/null || fail "the uninstaller left the product's registry key"
for file in config.json songs.dat; do
  [ -s "$data/$file" ] || fail "the uninstaller took the host's $file"
done
expect "the host's songs after uninstalling" "$(find "$library" -type f | wc -l)" 3
echo "The Windows installer installed; the installed player took over the older data folder and kept its own over a" \
  "restart; the installed programs converted, packed, painted and played, through Windows' own dialogs too; and the" \
  "uninstaller kept the host's data"

#!/usr/bin/env bash
# The installer's pages as a host reads them, under Wine, made over stand-ins for the programs so that no build is
# needed. Clicked through in English on an English system and in Thai on a Thai one (a taller page): each page
# speaks the language chosen, the Thai ones in our own words and with no word of the language file's; the last
# page's picture keeps to its column, which it paints whole, clear of the texts and of the box that starts the
# player, which the host can untick; the Start menu's entry for uninstalling is named in the installation's
# language, and the uninstaller proper describes itself as an uninstaller. While a program of the suite runs,
# uninstall.exe asks the host to close it in the installation's language, also on a system of the other. What the host saw is kept in FOLDER.
#   wine_installer_pages.sh FOLDER    (under scripts/headless --no-sound)
set -euo pipefail
shots=$(realpath -m "$1")
mkdir -p "$shots"
here=$(realpath "$(dirname "$0")")
source "$here/../e2e/show_tools.sh"
trap 'end_owned; wineserver --kill 2>/dev/null || true' EXIT
for tool in wine makensis x86_64-w64-mingw32-g++-posix localedef rsvg-convert; do
  command -v $tool >/dev/null || { echo "Skipped $(basename "$0" .sh): there is no $tool" && exit 0; }
done
[ -f /usr/share/i18n/locales/th_TH ] || { echo "Skipped $(basename "$0" .sh): there is no Thai locale to make" && exit 0; }
version=$(sed -n 's/^project(zovelta_karaoke VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")
product="ZOVELTA KARAOKE $version"

# The reader of other programs' windows, whose copies stand in for the suite's programs.
tool=$HOME/window_texts.exe
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -static -mwindows -o "$tool" "$here/window_texts.cpp"
stage=$HOME/stand-in
mkdir -p "$stage/licences" "$stage/ZOV Test"
for program in zov_karaoke zov_karaoke_lite ZOV_Song_Dodoveroz ZOV_SoundFont_Dodoveroz ZOV_Lyric_Painter; do
  cp "$tool" "$stage/$program.exe"
done
echo "a licence" >"$stage/licences/licence.txt"
echo "a song" >"$stage/ZOV Test/ZOVTEST1 Drum Test.zov"
"$here/../../scripts/package-windows" --installer "$stage" "$HOME/package" >/dev/null
setup=$HOME/package/stand-in-setup.exe

# Wine takes the system's language from the locale, and the encoding of file names too: the Thai system's locale is
# made here, in UTF-8.
mkdir -p "$HOME/locales" && localedef -i th_TH -f UTF-8 "$HOME/locales/th_TH.UTF-8"
export WINEPREFIX=$HOME/wine WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml,winedbg.exe,winemenubuilder.exe='
# The prefix made, and its first programs ended, before an installer starts in it. Wine starts a prefix's services
# with its first program, and its desktop with the first that looks at windows, and they hold that program's output
# open until the last one ends, which a check reading the output of the reader of windows would wait for: they are
# started here, and the server stays until the end.
timeout $patience env -u DISPLAY LC_ALL=C.UTF-8 wineboot --init &>/dev/null
timeout $patience wineserver -w || fail "Wine did not make its prefix within $patience s"
wineserver -p
LC_ALL=C.UTF-8 wine wineboot </dev/null &>/dev/null
LC_ALL=C.UTF-8 wine "$tool" "" </dev/null &>/dev/null
installed=$WINEPREFIX/drive_c/Program\ Files/ZOVELTA\ KARAOKE
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/ZOVELTA\ KARAOKE

# Runs a program on a system of LOCALE: `on_system LOCALE COMMAND...`
on_system() {
  if [ "$1" = th_TH.UTF-8 ]; then
    LOCPATH=$HOME/locales LC_ALL=$1 "${@:2}"
  else
    LC_ALL=$1 "${@:2}"
  fi
}
# What the windows named TITLE... show (window_texts.cpp's lines), and whether they show TEXT.
texts() { LC_ALL=C.UTF-8 timeout 60 wine "$tool" "$1" | tr -d '\r'; }
shows() { grep -qF -- "$2" < <(texts "$1") || { echo "no \"$2\" in: $(texts "$1")" && return 1; }; }
# The colour of a pixel of the screen, as RRGGBB: `colour_at X Y`
colour_at() {
  timeout 20 ffmpeg -loglevel error -f x11grab -video_size 1x1 -i "$DISPLAY+$1,$2" -frames:v 1 -f rawvideo \
    -pix_fmt rgb24 - | od -An -tx1 | tr -d ' \n'
}

# The last page's picture is the control at the page's top left corner as tall as the page; it keeps to its column:
# every text, the box included, starts right of it. The column is the picture's colour (package-windows' side_colour)
# at its top and bottom, once the page is painted.
check_picture() {
  local page picture left top right bottom inner_left
  page=$(grep -m1 '^control .* #32770 - $' "$1") || fail "no last page in $1"
  read -r _ left top _ bottom _ <<<"$page"
  picture=$(awk -v l="$left" -v t="$top" -v b="$bottom" \
    '$1 == "control" && $2 == l && $3 == t && $5 == b && $6 == "Static"' "$1" | sed -n 1p)
  [ -n "$picture" ] || fail "no picture of the last page's height at its corner in $1"
  read -r _ _ _ right _ <<<"$picture"
  inner_left=$(awk -v l="$left" -v t="$top" -v b="$bottom" \
    '$1 == "control" && $3 >= t && $5 <= b && $2 >= l && !($2 == l && $3 == t) && $8 != "" { print $2 }' "$1" |
    sort -n | sed -n 1p)
  [ -n "$inner_left" ] || fail "no text on the last page in $1"
  ((inner_left >= right)) || fail "the last page's picture (to $right) covers the texts (from $inner_left): $(cat "$1")"
  await column_painted $(((left + right) / 2)) $((top + 2)) $((bottom - 3))
}
# Whether the screen is the picture's colour at X and each Y: `column_painted X Y...`
column_painted() {
  local y colour
  for y in "${@:2}"; do
    colour=$(colour_at "$1" "$y")
    [ "$colour" = 0b1030 ] || { echo "the picture's column is $colour at $y" && return 1; }
  done
}

# Clicked through on a system of LOCALE, the language picked with the key PICK (English comes first in the list):
# the folder page and the last page, known by their titles, are kept as TAG-folder and TAG-finish (.png, and .txt
# their texts). `click_through LOCALE PICK TAG FOLDER_TITLE FINISH_TITLE`
click_through() {
  on_system "$1" wine "$setup" &>"$shots/$3-setup.log" &
  own $!
  await shows "$product" ComboBox
  on_window "$(window_of "$product")" key "$2" Return
  await shows "$product" "$4"
  shot "$3-folder.png"
  texts "$product" >"$shots/$3-folder.txt"
  on_window "$(window_of "$product")" key Return
  await shows "$product" "$5"
  texts "$product" >"$shots/$3-finish.txt"
  check_picture "$shots/$3-finish.txt"
  shot "$3-finish.png"
}
# Finish on the last page; the Start menu's entries are kept in TAG-menu.txt: `finish TAG`
finish() {
  on_window "$(window_of "$product")" key Return
  wait_gone() { [ -z "$(texts "$product")" ] || { echo "the installer still shows" && return 1; }; }
  await wait_gone
  (cd "$menu" && ls) >"$shots/$1-menu.txt"
}

# English, on an English system; the host unticks the box that would start the player.
click_through C.UTF-8 Home english "Choose Install Location" "Completing $product Setup"
run_box=$(grep -m1 ' Button \[x\] &Run ' "$shots/english-finish.txt") || fail "no ticked box to run the player"
read -r _ left top right bottom _ <<<"$run_box"
click_at $(((left + right) / 2)) $(((top + bottom) / 2))
await shows "$product" "Button [ ] &Run $product"
finish english
grep -qx Uninstall.lnk "$shots/english-menu.txt" || fail "no Uninstall entry: $(cat "$shots/english-menu.txt")"
# The task list names each program by its description: the uninstaller proper, which uninstall.exe starts, is no Setup.
for file in "$setup" "$installed/uninstall.exe" "$installed/uninstall-core.exe"; do
  printf '%s\n' "$("$here/file_version.py" "$file" FileDescription)"
done >"$shots/descriptions.txt"
expect "the descriptions of the installer, uninstall.exe and uninstall-core.exe" "$(xargs -d '\n' <"$shots/descriptions.txt")" \
  "ZOVELTA KARAOKE Setup ZOVELTA KARAOKE Uninstall ZOVELTA KARAOKE Uninstall"

# Thai, on a Thai system, over the English installation; the player is started from the last page.
click_through th_TH.UTF-8 End thai "เลือกที่ติดตั้ง" "ติดตั้ง $product เสร็จแล้ว"
grep -qF "Button [x] &เปิด $product" "$shots/thai-finish.txt" || fail "no ticked box to open the player"
grep -qF "โฟลเดอร์" "$shots/thai-folder.txt" || fail "the folder page names no โฟลเดอร์"
for page in folder finish; do
  # The language file's words for a folder and its misspelling of "automatic".
  ! grep -E "แฟ้ม|แผ้ม|อัติโนมัติ" "$shots/thai-$page.txt" || fail "the $page page speaks the language file's Thai"
  ! grep -E "Button - .*[A-Za-z]{3}" "$shots/thai-$page.txt" || fail "an English button on the Thai $page page"
done
finish thai
expect "the Start-menu entry for uninstalling" "$(grep -v '^ZOV' "$shots/thai-menu.txt")" "ถอนการติดตั้ง.lnk"
is_running() { [ -n "$(pgrep -u "$(id -u)" -f 'ZOVELTA KARAOKE.zov_karaoke.exe')" ] || { echo "no player" && return 1; }; }
await is_running

has_ended() { [[ ! -d /proc/$1 || $(ps -o stat= -p "$1") == Z* ]] || { echo "it still runs" && return 1; }; }
# uninstall.exe beside the running player, on a system of the other language: `asks LOCALE TAG CAPTION TEXT`
asks() {
  local code=0 clicked
  on_system "$1" wine "C:\\Program Files\\ZOVELTA KARAOKE\\uninstall.exe" &>"$shots/$2-uninstall.log" &
  clicked=$!
  own $clicked
  await shows "$product $3" "$4"
  shot "$2-uninstaller-asks.png"
  texts "$product" >"$shots/$2-uninstaller-asks.txt"
  on_window "$(window_of "$product $3")" key Escape
  await has_ended $clicked
  wait $clicked || code=$?
  expect "the code of the uninstaller cancelled beside the running player" $code 2
}
# Windows' Tahoma, which its boxes write in, has Thai letters; Wine's has none, and takes them from a Thai font.
# Wine sets its fonts anew for a system of another language, so this comes after the Thai system's runs.
LC_ALL=C.UTF-8 wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v Tahoma \
  /t REG_MULTI_SZ /d 'Loma.otf,Loma' /f >/dev/null
asks C.UTF-8 thai ถอนการติดตั้ง "กรุณาปิดก่อนแล้วลองอีกครั้ง"
# As an English installation would have kept it.
LC_ALL=C.UTF-8 wine reg add 'HKLM\Software\ZOVELTA KARAOKE' /v Language /d 1033 /f >/dev/null
asks th_TH.UTF-8 english Uninstall "Close them, then try again"
[ -f "$installed/zov_karaoke.exe" ] || fail "the cancelled uninstaller removed the player"
echo "The installer's pages spoke English and our own Thai, its last picture kept to its column, and the uninstaller" \
  "asked in the installation's language"

#!/usr/bin/env bash
# A player built with a release key of this test's own and the site https://site.zov.test, which a small
# server on this computer plays: a release whose manifest was changed is not fetched; a signed release is
# fetched by itself and started once the player has closed; a signed patch is put in place in a copy of the
# program folder, and the player comes back by itself with the new patch level.
#   updates.sh SOURCE_FOLDER PROGRAM_FOLDER KEYED_FOLDER
# The keyed folder holds that player and the private half of its key, which the build made.
set -euo pipefail

[ "${1:-}" = --on-screen ] || exec "$1/scripts/headless" "$0" --on-screen "$@"
root=$2 programs=$3 keyed=$4
source "$(dirname "$0")/show_tools.sh"
work=$(mktemp -d "$HOME/updates.XXXX")
downloads=${XDG_CACHE_HOME:-$HOME/.cache}/ZOV_KARAOKE_update
cd "$work"

cp "$keyed/release.pem" release.pem
cp -r "$programs" program
cp "$keyed/zov_karaoke" program/zov_karaoke
player=$work/program/zov_karaoke

mkdir -p site/api/update
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=site.zov.test \
  -addext subjectAltName=DNS:site.zov.test -keyout site.key -out site.pem 2>/dev/null
python3 "$root/app/karaoke/tests/support/site.py" site site.pem site.key >port &
own $!
await test -s port
printf 'cacert = "%s"\nconnect-to = "site.zov.test:443:127.0.0.1:%s"\n' "$work/site.pem" "$(cat port)" >"$HOME/.curlrc"

# Signs and serves a manifest: publish MANIFEST VERSION FILE [SIZE]
publish() {
  local digest size sig
  digest=$(sha256sum "site/$3" | cut -d' ' -f1)
  size=${4:-$(stat -c %s "site/$3")}
  printf 'ZOVREL1|%s|%s|%s' "$2" "$digest" "$(stat -c %s "site/$3")" >message
  sig=$(openssl pkeyutl -sign -rawin -inkey release.pem -in message | od -An -tx1 -v | tr -d ' \n')
  printf '{"version":"%s","url":"https://site.zov.test/%s","sha256":"%s","size":%s,"sig":"%s","notes":["%s","%s"]}' \
    "$2" "$3" "$digest" "$size" "$sig" "เล่นเพลงได้ลื่นขึ้น" "แก้เสียงกระตุกบนโน้ตบุ๊ก" >"site/api/update/$1"
}

start_player() {
  mkdir -p "$data"
  echo '{"tour_done": true, "advanced": true, "auto_update": true}' >"$data/config.json"
  "$player" &
  own $!
  player_pid=$!
  await window_of 'ZOVELTA KARAOKE'
}

# The command list finds the About page by its name; on it, the update card's only green is "ติดตั้งเลย", below
# the two green switches of the page's head.
install_from_about_page() {
  local window
  window=$(shown_window 'ZOVELTA KARAOKE')
  xdotool key ctrl+k
  sleep 1
  xdotool type --delay 50 about
  sleep 1
  xdotool key Return
  sleep 1
  click_colour "$window" 330 300 610 340 "46 213 115" 20
}

# A changed size: the signature does not hold, and nothing is fetched.
printf '#!/bin/sh\necho installed >"%s/installed"\n' "$work" >site/Setup.exe
publish latest.json 7.1.0 Setup.exe 1
start_player
sleep 12
[ -z "$(ls -A "$downloads" 2>/dev/null)" ] || fail "a release whose manifest was changed was fetched"
close_window 'ZOVELTA KARAOKE'
ended "$player_pid" "the player"

# A signed release: fetched by itself, checked, and started once the player has closed.
publish latest.json 7.1.0 Setup.exe
start_player
await cmp -s site/Setup.exe "$downloads/Setup.exe"
[ "$(stat -c %a "$downloads")" = 700 ] || fail "the update folder is open to others"
install_from_about_page
ended "$player_pid" "the player"
await test -e installed

# A player that came back by itself is not ours to wait for, but its window is.
close_restarted() {
  await window_of 'ZOVELTA KARAOKE'
  close_window 'ZOVELTA KARAOKE'
  local deadline=$((SECONDS + 30))
  while window_of 'ZOVELTA KARAOKE' &>/dev/null; do
    ((SECONDS < deadline)) || fail "the restarted player did not close"
    sleep 0.5
  done
}
no_copies_left() {
  [ -z "$(find program "$downloads" -name '*.zovnew')" ] || fail "copies were left"
  [ ! -e "$downloads/apply_patch.sh" ] || fail "the script was left"
}

# A signed patch of this version: it replaces a file, adds one in a new folder and deletes one.
rm -rf "$downloads"
publish latest.json 7.0.0 Setup.exe
echo "new bank" >bank.txt
echo "new notes" >notes.txt
echo "old notes" >program/notes.txt
touch program/soundfonts/gone.txt
python3 "$root/tests/e2e/make_patch.py" site/p2.zovpatch 7.0.0-p2 soundfonts/new/bank.txt=bank.txt \
  notes.txt=notes.txt -soundfonts/gone.txt
publish patch.json 7.0.0-p2 p2.zovpatch

# With a file where its new folder should be, nothing changes, and the player comes back as it was.
echo "in the way" >program/soundfonts/new
start_player
await test -d "$downloads/stage_2"
first=$player_pid
install_from_about_page
ended "$first" "the player"
close_restarted
expect "the file in the way" "$(cat program/soundfonts/new)" "in the way"
expect "the kept file" "$(cat program/notes.txt)" "old notes"
[ -e program/soundfonts/gone.txt ] || fail "a patch that failed deleted its file"
[ ! -e program/patch.level ] || fail "a patch that failed was recorded"
no_copies_left
rm program/soundfonts/new

# And once it is out of the way, the patch is found again and goes in.
start_player
await test -d "$downloads/stage_2"
first=$player_pid
install_from_about_page
ended "$first" "the player"
await test -e program/patch.level
expect "the patch level" "$(cat program/patch.level)" 7.0.0-p2
expect "the new file" "$(sha256sum <program/soundfonts/new/bank.txt)" "$(sha256sum <bank.txt)"
expect "the replaced file" "$(cat program/notes.txt)" "new notes"
[ ! -e program/soundfonts/gone.txt ] || fail "the patch did not delete its file"
close_restarted
no_copies_left
[ ! -e "$downloads/stage_2" ] || fail "the stage was left"

# Killed once it has run for 20 s or more, the next start posts one "closed" report, and a clean end none.
rm -rf "$downloads"
publish latest.json 7.0.0 Setup.exe
rm -f site/api/update/patch.json
start_player
deadline=$((SECONDS + 60))
until [ "$(cut -d' ' -f2 "$data/running.txt" 2>/dev/null || echo 0)" -ge 20 ]; do
  ((SECONDS < deadline)) || fail "the crash marker never grew"
  sleep 1
done
kill -KILL "$player_pid"
wait "$player_pid" 2>/dev/null || true
closed_reports() { grep -l '"kind":"closed"' site/_posted/*.json 2>/dev/null || true; }
has_closed_report() { [ -n "$(closed_reports)" ]; }
start_player
await has_closed_report
expect "closed reports" "$(closed_reports | wc -l)" 1
report=$(cat "$(closed_reports)")
case $report in
  '{"app":"ZOV_KARAOKE","arch":"x86_64","kind":"closed","machine":"'????????????????'","message":"'*) ;;
  *) fail "the report is not as it should be: $report" ;;
esac
case $report in *"$HOME"*) fail "the report names the home folder: $report" ;; esac
close_window 'ZOVELTA KARAOKE'
ended "$player_pid" "the player"
start_player
sleep 3
close_window 'ZOVELTA KARAOKE'
ended "$player_pid" "the player"
expect "closed reports after a clean end" "$(closed_reports | wc -l)" 1

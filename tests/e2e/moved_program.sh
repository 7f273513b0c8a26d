#!/usr/bin/env bash
# A host takes the program off the computer, keeps the data, and installs it into another folder. The first night
# there plays the song with its sound and tells of nothing missing, the show left in mid-song the night before is
# put back with its song from the new folder, and neither the settings, the catalogue nor the show name the folder
# that the program stood in before.
#   moved_program.sh PLAYER
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
query() { sqlite3 -readonly -cmd '.timeout 5000' "$data/songs.dat" "$1"; }
cd "$HOME"

# Installed: the player, with what comes with it, in a folder of its own.
first="$HOME/Programs/ZOVELTA KARAOKE"
again="$HOME/โปรแกรม/คาราโอเกะ"
built=$(dirname "$player")
mkdir -p "$first" "$(dirname "$again")"
cp -a "$player" "$built/background" "$built/songs" "$first/"
cp -al "$built/soundfonts" "$first/" 2>/dev/null || cp -a "$built/soundfonts" "$first/"
[ ! -e "$built/zov_webview" ] || cp -a "$built/zov_webview" "$first/"

# What a host may have chosen of what came with the program, besides the bank and the test songs that the player
# takes itself: a picture of the gallery behind the lyrics, and the bank as the lite player's set and a style's.
bank="$first/soundfonts/MuseScore_General.sf3"
[ -e "$bank" ] || fail "no $bank beside the built player"
pictures=("$first"/background/gallery/*.jpg)
picture=${pictures[0]}
[ -f "$picture" ] || fail "no picture in $first/background/gallery"
mkdir -p "$data"
python3 - "$data/config.json" "$picture" "$bank" <<'EOF'
import json, sys
settings = {"tour_done": True, "language": "Thai", "background": {"source": {"Image": sys.argv[2]}},
            "lite_fonts": [sys.argv[3]], "genre_fonts": [None, sys.argv[3]]}
json.dump(settings, open(sys.argv[1], "w"), ensure_ascii=False)
EOF

no_error_toast() { ! listed error-toast mark >/dev/null 2>&1 || { echo "an error toast shows: $(error_toast_texts)" && return 1; }; }
# The texts listed within an error toast's place: its own, and any that it stands over.
error_toast_texts() {
  awk -F'\t' '$1 == "mark" && $7 == "error-toast" { boxes[++n] = $2 " " $3 " " $4 " " $5 }
    $1 == "text" { texts[++t] = $2 " " $3 " " $4 " " $5 "\t" $7 }
    END { for (i = 1; i <= t; i++) { split(texts[i], text, "\t"); split(text[1], r, " ")
      for (j = 1; j <= n; j++) { split(boxes[j], b, " ")
        if (r[1] >= b[1] && r[2] >= b[2] && r[3] <= b[3] && r[4] <= b[4]) print text[2] } } }' "$ZOV_SCREEN_LIST"
}
sources() { query "select path from sources"; }
holds_test_songs_of() { [ "$(sources)" = "$1/songs/ZOV Test" ] || { echo "the catalogue's folders: $(sources)" && return 1; }; }
# A night from FOLDER on the instrument test song: it is heard, and the catalogue comes to hold the test songs of
# that folder. `night FOLDER [CHECK...]` runs each CHECK meanwhile, and two seconds longer.
night() {
  local deadline=$((SECONDS + patience))
  "$1/zov_karaoke" ZOVTEST2 &
  pid=$!
  own $pid
  await_window
  until is_heard >/dev/null && holds_test_songs_of "$1" >/dev/null; do
    for check in "${@:2}"; do "$check" >/dev/null || fail "$("$check")"; done
    ((SECONDS < deadline)) || fail "waited $patience s in vain: $(is_heard); $(holds_test_songs_of "$1")"
    sleep 0.2
  done
  for _ in 1 2 3 4 5; do
    for check in "${@:2}"; do "$check" >/dev/null || fail "$("$check")"; done
    sleep 0.4
  done
}
closed() {
  close_window 'ZOVELTA KARAOKE'
  ended $pid "the player"
}

night "$first"
grep -qF "$first/" "$data/config.json" || fail "the settings name nothing in $first, so the move would test nothing"
# Closed in mid-song, the show is offered again at the next start.
closed

mv "$first" "$again"
rmdir "$(dirname "$first")"
night "$again" no_error_toast
# The show put back plays its song from the new folder.
click_widget "กู้คืนค่าเดิม"
show_moved() {
  grep -qF "$again/songs/ZOV Test/ZOVTEST2" "$data/session.json" && ! grep -qF "$first/" "$data/session.json" ||
    { echo "the show file holds: $(head -c 400 "$data/session.json")" && return 1; }
}
await show_moved
await is_heard
no_error_toast || fail "$(no_error_toast)"
closed

# Every text of the settings, and every path of the catalogue.
left=$(grep -F "$first" "$data/config.json" || true)
[ -z "$left" ] || fail "the settings still name the old folder: $left"
paths=$(query "select path from sources union all select path || coalesce(lyrics, '') || coalesce(cursor, '') from songs")
expect "the catalogue's songs and folder" "$(wc -l <<<"$paths")" 9
left=$(grep -F "$first" <<<"$paths" || true)
[ -z "$left" ] || fail "the catalogue still names the old folder: $left"
expect "the bank in the rack" "$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["soundfonts"])' \
  "$data/config.json")" "['$again/soundfonts/MuseScore_General.sf3']"
# A busy machine may report itself slow; that is no error.
reports=$(grep -l '"kind":"error"' "$data"/reports/*.json 2>/dev/null || true)
[ -z "$reports" ] || fail "error reports were written: $reports"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

#!/usr/bin/env bash
# The windows that a host opens over a song on the smallest window, in Thai, English and Lao: the video player,
# the sound window, the music player and the phone remote each open at their first place with their close button
# and their foot inside the window, and none lies over the bar's Play and Stop. Each is pictured too at
# 1920 x 1040. Pictures are left in $ZOV_SHOTS.
#   windows_in_reach.sh PLAYER
set -euo pipefail
player=$1
shots=${ZOV_SHOTS:-$HOME}
texts=$(dirname "$0")/../../app/karaoke/assets/texts
export ZOV_SCREEN_LIST=$HOME/screen.txt

source "$(dirname "$0")/show_tools.sh"

# A text of the player's in the language of the run, from its translation tables: `said THAI`
said() {
  local text
  text=$(awk -F'\t' -v thai="$1" -v column="$column" '$1 == thai && NF < 4 { print $column; exit }' "$texts"/*.tsv)
  [ -n "$text" ] || fail "no row for \"$1\""
  echo "$text"
}

# Whether what is listed with TEXT, of KIND, stands whole inside the window, its foot above the bar's Play:
# `inside TEXT KIND`
inside() {
  local line left top right bottom inner top_of_play
  line=$(listed "$1" "$2" | sed -n 1p) || { echo "nothing listed with \"$1\"" && return 1; }
  read -r _ left top right bottom _ <<<"$line"
  read -r _ _ top_of_play _ <<<"$(listed "$(play_button)" tooltip | sed -n 1p)"
  read -ra inner <<<"$(geometry_of "$window")"
  awk -v l="$left" -v t="$top" -v r="$right" -v b="$bottom" -v w="${inner[2]}" -v p="$top_of_play" \
    'BEGIN { exit !(l >= 0 && t >= 0 && r <= w && b <= p) }' || { echo "not within the room: $line" && return 1; }
}
# The bar's Play button by its hover text, which says Pause while the song plays.
play_button() {
  listed "$pause" tooltip >/dev/null 2>&1 && echo "$pause" || echo "$play"
}
bar_in_reach() {
  uncovered "$(play_button)" tooltip && uncovered "$stop" tooltip
}
# A window has come to rest at its place with its close button and its foot inside the main window, and the bar
# free: `in_reach CLOSE CLOSE_KIND FOOT FOOT_KIND`
in_reach() {
  inside "$1" "$2" && inside "$3" "$4" && bar_in_reach
}
# The bar's button of this hover text, or the same from the list of those for which it has no room.
from_bar() {
  listed "$1" tooltip >/dev/null || click_widget "$(said "ปุ่มที่เหลือ ซึ่งแถบกว้างไม่พอ — คลิกเพื่อเลือก")" --kind tooltip
  click_widget "$1" --kind tooltip
}
media_player() {
  from_bar "$(said "เครื่องเล่นอื่น — คลิกเพื่อเลือก มินิวินแอมป์ (MP3) เครื่องเล่นวิดีโอ หรือ YouTube")"
  click_widget "$(said "$1")" --kind tooltip
}

for language in Thai English Lao; do
  case $language in
    Thai) column=1 ;;
    English) column=2 ;;
    Lao) column=3 ;;
  esac
  pause=$(said "พัก (F6)")
  play=$(said "เล่น (F5)")
  stop=$(said "หยุดและกลับไปต้นเพลง (F7)")
  video_foot=$(said "ดับเบิลคลิกที่ชื่อเพื่อเล่น · รองรับ MP4 (H.264), M4V, MOV, WebM, MKV")
  music_foot=$(said "ดับเบิลคลิกที่ชื่อเพลงเพื่อเล่น · รองรับ MP3, FLAC, OGG, WAV")
  remote=$(said "ควบคุมผ่านมือถือ / แท็บเล็ต")
  remote_foot=$(said "ยังไม่มีอุปกรณ์เชื่อมต่อ")
  rm -f "$ZOV_SCREEN_LIST"
  start_test_song "{\"tour_done\": true, \"language\": \"$language\", \"remote_on\": true}"
  await listed "$pause" tooltip # the song plays, and may end while the windows come and go
  for size in "900 560" "1920 1040"; do
    # shellcheck disable=SC2086 # "W H"
    size_window $size
    await bar_in_reach
    media_player "เครื่องเล่นวิดีโอ — เปิดไฟล์วิดีโอจากในเครื่อง ส่งเต็มจอไปจอที่ 2 ได้"
    await in_reach ✕ text "$video_foot" text
    shot "reach_video_${language}_${size% *}.png"
    click_widget ✕ --kind text

    on_window "$window" key ctrl+f
    await in_reach Esc text sound-panel mark
    shot "reach_sound_${language}_${size% *}.png"
    on_window "$window" key Escape

    media_player "เครื่องเล่น MP3 (มินิวินแอมป์) — เปิดเพลงจากในเครื่อง"
    await in_reach ✕ text "$music_foot" text
    shot "reach_music_${language}_${size% *}.png"
    click_widget ✕ --kind text

    from_bar "$remote"
    await in_reach "$remote" text "$remote_foot" text
    shot "reach_remote_${language}_${size% *}.png"
    from_bar "$remote"
  done
  close_window 'ZOVELTA KARAOKE'
  ended "${owned[-1]}" "the player in $language"
done

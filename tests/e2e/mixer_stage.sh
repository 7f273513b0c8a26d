#!/usr/bin/env bash
# The stage pills of the docked mixer, heard on the instrument test song's piano alone (its strip soloed), whose
# own pan leans a little to the left: the band's stage sets a lone piano well to the right, the jazz combo's
# well to the left, "no placement" brings the song's own balance back, and so does the mixer's reset after a
# stage. The balance is the right output's loudness less the left's, over the same five seconds of the song.
# The mixer is opened with Ctrl Up on a window of 1280 x 780, and its controls found by what the player lists.
set -euo pipefail
player=$1

source "$(dirname "$0")/show_tools.sh"
source "$(dirname "$0")/mixer_tools.sh"

mixer_on_test_song '{"tour_done": true, "mixer_docked": true, "human_keys": 0}'

strip_widget "Grand Piano" "โซโล่"
read -ra piano_s <<<"$widget"
# The stage pills by their hover texts: no placement, the band's stage, and the jazz combo's.
stage_tips=("ไม่จัดตำแหน่ง ใช้ตำแหน่ง" "เวทีคอนเสิร์ตวงเต็ม" "" "วงแจ๊สเล็ก")
stage_pill() { click_widget "${stage_tips[$1]}" && sleep 0.6; }

# The balance in dB of five seconds from the piano's first note: the piano's samples are in stereo, each note
# with a balance of its own, so two takes must hold the same notes.
balance() {
  local levels left right
  take_heard 7 "$1"
  levels=$(ffmpeg -loglevel error -i "$HOME/$1.wav" -af "$(from_onset 5),astats=metadata=1,ametadata=print:file=-" \
    -f null - | sed -n 's/^lavfi.astats.\([12]\).RMS_level=/\1 /p' | tail -2 | sort | awk '{ printf "%s ", $2 }')
  read -r left right <<<"$levels"
  awk -v l="$left" -v r="$right" 'BEGIN { printf "%.2f\n", r - l }'
}
# Whether a balance lies within 0.6 dB of another, or past a bound: `holds BALANCE near|above|below VALUE`.
# Takes of one mixer lie within 0.1 dB of each other; "no placement" and the reset, though, have left the piano
# 0.2 to 0.4 dB right of the song's own balance in every run. The stages move it by six dB and more.
holds() {
  awk -v b="$1" -v how="$2" -v v="$3" 'BEGIN {
    if (how == "near") exit !(b - v <= 0.6 && v - b <= 0.6)
    if (how == "above") exit !(b > v)
    exit !(b < v) }'
}

press "${piano_s[@]}"
await lit "${piano_s[@]}"
click_widget "ห้อง/เวที:"
own_balance=$(balance own)
stage_pill 1
band=$(balance band)
stage_pill 3
jazz=$(balance jazz)
stage_pill 0
unplaced=$(balance unplaced)
stage_pill 3
click_widget "รีเซ็ตค่าเริ่มต้น"
# The reset lets go of the solo too; a loaded machine may take its time over either click.
await unlit "${piano_s[@]}"
press "${piano_s[@]}"
await lit "${piano_s[@]}"
after_reset=$(balance after_reset)
echo "the piano's balance: $own_balance dB as the song has it, $band on the band's stage, $jazz in the jazz combo's," \
  "$unplaced unplaced, $after_reset after the reset"

holds "$own_balance" below 0 || fail "the song's own piano leans to the right: $own_balance dB"
holds "$band" above 4 || fail "the band's stage left the piano at $band dB, not well to the right"
holds "$jazz" below -4 || fail "the jazz combo's stage left the piano at $jazz dB, not well to the left"
holds "$unplaced" near "$own_balance" || fail "no placement left the piano at $unplaced dB, not $own_balance"
holds "$after_reset" near "$own_balance" || fail "the reset left the piano at $after_reset dB, not $own_balance"

close_window 'ZOVELTA KARAOKE'
ended "$player_pid" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

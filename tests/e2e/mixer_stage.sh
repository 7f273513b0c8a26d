#!/usr/bin/env bash
# The stage pills of the docked mixer, heard on the instrument test song's piano alone (its strip soloed), whose
# own pan leans a little to the left: the band's stage sets a lone piano well to the right, the jazz combo's
# well to the left, "no placement" brings the song's own balance back, and so does the mixer's reset after a
# stage. The balance is the right output's loudness less the left's, over the same six seconds.
# The mixer is opened with Ctrl Up on a window of 1280 x 780, its strips and pills at fixed places.
set -euo pipefail
player=$1
data=$XDG_DATA_HOME/zov-karaoke/data

source "$(dirname "$0")/show_tools.sh"

mkdir -p "$data"
echo '{"tour_done": true, "mixer_docked": true, "human_keys": 0}' >"$data/config.json"
"$player" ZOVTEST2 &
own $!
player_pid=$!
await is_heard
window=$(window_of 'ZOVELTA KARAOKE')
read -ra place <<<"$(geometry_of "$window")"
on_window "$window" key ctrl+Up
sleep 1.5

press() {
  xdotool mousemove $((place[0] + $1)) $((place[1] + $2)) click 1
  sleep 0.6
}
piano_s=(128 413) room_tab=(181 320) reset=(1094 291)
stage_pill() { echo $((834 + 78 * $1)) 351; }

# Six seconds of both outputs from the start of the song, taken again while a loaded machine gave silence, and
# their balance in dB.
balance() {
  local try ports levels
  for try in 1 2 3; do
    on_window "$window" key F7
    sleep 0.5
    on_window "$window" key F5
    ports="$(timeout 10 jack_lsp -c system:playback_1 | awk 'NR == 2 { print $1 }')"
    ports+=" $(timeout 10 jack_lsp -c system:playback_2 | awk 'NR == 2 { print $1 }')"
    # shellcheck disable=SC2086
    timeout 30 jack_rec -f "$HOME/$1.wav" -d 6 $ports >"$HOME/rec.said" 2>&1 || { sleep 1 && continue; }
    levels=$(ffmpeg -loglevel error -i "$HOME/$1.wav" -af "astats=metadata=1,ametadata=print:file=-" -f null - |
      sed -n 's/^lavfi.astats.\([12]\).RMS_level=/\1 /p' | tail -2 | sort | awk '{ printf "%s ", $2 }')
    read -r left right <<<"$levels"
    if [[ $left != -inf && $right != -inf && -n $right ]]; then
      awk -v l="$left" -v r="$right" 'BEGIN { printf "%.2f\n", r - l }'
      return
    fi
  done
  fail "nothing was heard for $1: $(cat "$HOME/rec.said")"
}
# Whether a balance lies within 0.5 dB of another, or past a bound: `holds BALANCE near|above|below VALUE`
holds() {
  awk -v b="$1" -v how="$2" -v v="$3" 'BEGIN {
    if (how == "near") exit !(b - v <= 0.5 && v - b <= 0.5)
    if (how == "above") exit !(b > v)
    exit !(b < v) }'
}

press "${piano_s[@]}"
press "${room_tab[@]}"
own_balance=$(balance own)
press $(stage_pill 1)
band=$(balance band)
press $(stage_pill 3)
jazz=$(balance jazz)
press $(stage_pill 0)
unplaced=$(balance unplaced)
press $(stage_pill 3)
press "${reset[@]}"
press "${piano_s[@]}" # the reset let go of the solo too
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

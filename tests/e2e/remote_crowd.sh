#!/usr/bin/env bash
# The phone remote on a crowded room's network, which the check builds of network namespaces of its own: the
# player in one, and six machines in six more, each joined to the player's by a pair of virtual wires, with an
# address of its own and nothing else. Five of them hold slow connections without the token, sending a byte of a
# request every two seconds and opening another as soon as one is closed: 200 from the first, 40 from each of
# the next four. A phone at the sixth polls the state twice a second for 60 s and must be answered within a
# second at least 95 times in 100. Meanwhile the song plays on: a take of its first 60 s shows no more silent
# 20 ms blocks than the same take did before the crowd came. Skips (77) where namespaces cannot be made.
#   remote_crowd.sh PLAYER
set -euo pipefail
player=$1
shots=${ZOV_SHOTS:-$HOME}
source "$(dirname "$0")/show_tools.sh"
room=$e2e_folder/crowded_room.py
cd "$HOME"

# Names of this run's own, so that checks beside it build rooms of their own.
tag=zr$$
namespaces=()
remove_room() {
  local ns
  for ns in "${namespaces[@]}"; do ip netns delete "$ns" 2>/dev/null || true; done
}
trap 'end_owned; remove_room' EXIT
in_room() { ip netns exec "$1" "${@:2}"; }

stage=$tag-0
ip netns add "$stage" 2>/dev/null || { echo "This machine lets no network namespace be made: skipped" && exit 77; }
namespaces+=("$stage")
ip -n "$stage" link set lo up
for k in 1 2 3 4 5 6; do
  ns=$tag-$k
  ip netns add "$ns"
  namespaces+=("$ns")
  ip -n "$ns" link set lo up
  ip link add "to$k" netns "$stage" type veth peer name wire netns "$ns"
  ip -n "$stage" addr add "10.231.$k.1/24" dev "to$k"
  ip -n "$ns" addr add "10.231.$k.2/24" dev wire
  ip -n "$stage" link set "to$k" up
  ip -n "$ns" link set wire up
done

# The player on the instrument test song, which plays steady parts for over a minute, in the first namespace.
mkdir -p "$data"
echo '{"tour_done": true}' >"$data/config.json"
in_room "$stage" "$player" ZOVTEST2 &
pid=$!
own $pid
await is_heard
await_window
read -ra geometry <<<"$(placed_geometry "$window")"

# The token, from the QR code of the remote window: the bar's remote button is the seventh from the right end.
click_at $((geometry[0] + geometry[2] - 232)) $((geometry[1] + geometry[3] - 40))
address_is() {
  shot remote_window.png
  zbarimg -q --raw "$shots/remote_window.png" >"$HOME/address" || { echo "no QR code on the screen" && return 1; }
  grep -qE '^http://[^/]+:[0-9]+/\?k=[0-9a-f]{10}$' "$HOME/address" || { echo "the QR code reads $(cat "$HOME/address")" && return 1; }
}
await address_is
port=$(sed -E 's|^http://[^/]+:([0-9]+)/.*|\1|' "$HOME/address")
token=$(sed -E 's|.*k=||' "$HOME/address")

# Silent blocks of 20 ms in the first 60 s of the song, played from its start: `silent_blocks NAME`
silent_blocks() {
  local ports
  on_window "$window" key F7
  sleep 0.5
  ports=$(first_two_outputs)
  on_window "$window" key F5
  # shellcheck disable=SC2086
  timeout 90 nice -n -10 jack_rec -B $((20 * 48000)) -f "$HOME/$1.wav" -d 60 $ports >"$HOME/rec.said" 2>&1 ||
    fail "the song could not be recorded from $ports: $(cat "$HOME/rec.said")"
  # A take cut short would hide its silence: it holds 55 s at least, or the check fails.
  ffmpeg -loglevel error -i "$HOME/$1.wav" -ac 1 -ar 48000 -f s16le - | python3 -c '
import sys, array
samples = array.array("h", sys.stdin.buffer.read())
block = 960
blocks = len(samples) // block
if blocks < 55 * 50:
    sys.exit(f"the take of {sys.argv[1]} holds only {blocks} blocks of 20 ms")
print(sum(1 for start in range(0, blocks * block, block) if max(map(abs, samples[start:start + block])) <= 3))' "$1"
}
quiet=$(silent_blocks quiet) || fail "the song could not be measured"
echo "Silent 20 ms blocks in the first 60 s of the song, without the crowd: $quiet"

# The crowd, a moment before the phone and the take begin, so that it holds every place it can get.
crowd=()
for k in 1 2 3 4 5; do
  in_room "$tag-$k" python3 "$room" slow "10.231.$k.1" "$port" $((k == 1 ? 200 : 40)) 70 >"$HOME/slow-$k.txt" &
  crowd+=($!)
done
own "${crowd[@]}"
sleep 5
in_room "$tag-6" python3 "$room" phone "http://10.231.6.1:$port/api/state?k=$token" 60 >"$HOME/phone.txt" &
phone=$!
own $phone
crowded=$(silent_blocks crowded) || fail "the song could not be measured in the crowd"
wait $phone || fail "the phone's polls ended with an error"
wait "${crowd[@]}" || fail "the crowd's connections ended with an error"
read -r answered asked <"$HOME/phone.txt"
echo "The phone was answered $answered times of $asked; the crowd opened $(cat "$HOME"/slow-*.txt 2>/dev/null |
  awk '{ n += $1 } END { print n }') connections; silent 20 ms blocks: $quiet before, $crowded in the crowd."
((answered * 100 >= asked * 95)) || fail "the phone was answered within a second only $answered times of $asked"
((crowded <= quiet)) || fail "the song fell silent for $crowded blocks of 20 ms in the crowd, $quiet without it"

on_window "$window" key F7
close_window 'ZOVELTA KARAOKE'
ended $pid "the player"

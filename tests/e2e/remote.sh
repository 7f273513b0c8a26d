#!/usr/bin/env bash
# The phone remote as a host meets it, with two of its ports held by another program: the bar's button opens
# the window on the third port, whose QR code reads as the address; a phone's browser then searches, books a
# song, mixes and opens a strip's detail (phone_page.py). Pictures of each step are left in $ZOV_SHOTS.
#   remote.sh PLAYER BENCH
set -euo pipefail
player=$1 bench=$2
shots=${ZOV_SHOTS:-$HOME}
data=$XDG_DATA_HOME/zov-karaoke/data

source "$(dirname "$0")/show_tools.sh"

held=$HOME/ports_held
python3 -c "
import socket, sys, time
held = []
for port in (8080, 8081):
    s = socket.socket()
    try:
        s.bind(('0.0.0.0', port))
    except OSError as e:
        open(sys.argv[1], 'w').write(f'port {port} is taken by another program on this machine ({e.strerror})')
        sys.exit(1)
    s.listen(); held.append(s)
open(sys.argv[1], 'w').write('held')
time.sleep(3600)" "$held" &
own $!
await test -s "$held"
[ "$(cat "$held")" = held ] || fail "the check cannot hold the two ports the player must pass over: $(cat "$held")"
mkdir -p "$data"
echo '{"tour_done": true}' >"$data/config.json"
# A title with markup in it, which the page must show as it stands (escaped here for sed).
cd "$HOME"
ncn_songs_titled '<b>\&"x<\/b>'

"$player" -L "$HOME/NCN" &
own $!
await xdotool search --onlyvisible --name 'ZOVELTA KARAOKE'
window=$(window_of 'ZOVELTA KARAOKE')
sleep 3
read -ra inside <<<"$(geometry_of "$window")"
# The bar's remote button: the seventh from the right end, in its default order.
click_at $((inside[0] + inside[2] - 232)) $((inside[1] + inside[3] - 40))
sleep 2
shot remote_window.png
address=$(zbarimg -q --raw "$shots/remote_window.png") || fail "no QR code on the screen"
[[ $address =~ ^http://[0-9.]+:8082/\?k=[0-9a-f]{10}$ ]] || fail "the QR code reads $address"

python3 "$(dirname "$0")/phone_page.py" "$address" "$shots"
shot remote_connected.png
! zbarimg -q --raw "$shots/remote_connected.png" >/dev/null || fail "the window stayed open as the phone came"
sleep 9
shot remote_quiet.png

close_window 'ZOVELTA KARAOKE'
ended "${owned[1]}" "the player"

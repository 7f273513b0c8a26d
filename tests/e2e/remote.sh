#!/usr/bin/env bash
# The phone remote as a host meets it, with two of its ports held by another program: the bar's button opens
# the window on the next free port, whose QR code reads as the address; a phone's browser then searches, books a
# song, mixes and opens a strip's detail (phone_page.py). Pictures of each step are left in $ZOV_SHOTS.
#   remote.sh PLAYER BENCH
set -euo pipefail
player=$1 bench=$2
shots=${ZOV_SHOTS:-$HOME}

source "$(dirname "$0")/show_tools.sh"

# Two ports of the player's ten held here, the first two free ones, since another program of this machine may
# hold some: the player passes over them and takes the next free one.
held=$HOME/ports_held
python3 -c "
import socket, sys, time
def bound(port):
    s = socket.socket()
    # As the player binds: a port whose last connections are still closing counts as free, for it and for us.
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    try:
        s.bind(('0.0.0.0', port))
    except OSError:
        return None
    return s
held, free = [], None
for port in range(8080, 8090):
    s = bound(port)
    if s and len(held) < 2:
        s.listen(); held.append(s)
    elif s:
        s.close(); free = port
        break
if free is None:
    open(sys.argv[1], 'w').write('none: ports 8080 to 8089 are taken by other programs on this machine\n')
    sys.exit(1)
open(sys.argv[1], 'w').write(f'held {free}\n')
time.sleep(3600)" "$held" &
own $!
await test -s "$held"
read -r word port <"$held"
[ "$word" = held ] || fail "the check cannot hold two ports that the player must pass over, and leave it one: $port"
mkdir -p "$data"
echo '{"tour_done": true}' >"$data/config.json"
# A title with markup in it, which the page must show as it stands (escaped here for sed).
cd "$HOME"
ncn_songs_titled '<b>\&"x<\/b>'

"$player" -L "$HOME/NCN" &
own $!
await_window
sleep 3
read -ra inside <<<"$(geometry_of "$window")"
# The bar's remote button: the seventh from the right end, in its default order.
click_at $((inside[0] + inside[2] - 232)) $((inside[1] + inside[3] - 40))
sleep 2
shot remote_window.png
address=$(zbarimg -q --raw "$shots/remote_window.png") || fail "no QR code on the screen"
[[ $address =~ ^http://[0-9.]+:$port/\?k=[0-9a-f]{10}$ ]] || fail "the QR code reads $address, not port $port"

python3 "$(dirname "$0")/phone_page.py" "$address" "$shots"
shot remote_connected.png
! zbarimg -q --raw "$shots/remote_connected.png" >/dev/null || fail "the window stayed open as the phone came"
sleep 9
shot remote_quiet.png

close_window 'ZOVELTA KARAOKE'
ended "${owned[1]}" "the player"

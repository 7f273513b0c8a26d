#!/usr/bin/env bash
# The phone remote of the lite player: its server runs as the full player's does, and a strip command sent to it
# changes what the sound device plays, although the lite player shows no mixer. The lite player shows no address
# and no key for a phone either, so the check takes the key of this run from the program's memory, as a debugger
# would.
#   lite_phone.sh LITE
set -euo pipefail
player=$1
shots=${ZOV_LITE_SHOTS:-$HOME}
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

# The port that the player listens on among the phone remote's ten.
phone_port() {
  local port
  port=$(ss -Hltnp | awk -v pid="pid=$pid," '$0 ~ pid { n = split($4, a, ":"); print a[n] }' |
    awk '$1 >= 8080 && $1 <= 8089' | sed -n 1p)
  [ -n "$port" ] || { echo "the player listens on no port of the phone remote" && return 1; }
  echo "$port"
}
# The key that a phone's address carries: ten hexadecimal digits held in a short string of the program's heap.
# Each such string is tried on the server, and the one that it takes is the key.
phone_key() {
  python3 - "$pid" "$port" <<'PY'
import re, struct, sys, urllib.error, urllib.request
pid, port = sys.argv[1], sys.argv[2]
candidates = []
with open(f"/proc/{pid}/maps") as maps, open(f"/proc/{pid}/mem", "rb", 0) as memory:
    for line in maps:
        fields = line.split()
        if "rw" not in fields[1] or (len(fields) > 5 and not fields[5].startswith("[heap")):
            continue
        start, end = (int(x, 16) for x in fields[0].split("-"))
        try:
            memory.seek(start)
            region = memory.read(end - start)
        except (OSError, ValueError, OverflowError):
            continue
        # A string of ten characters keeps them inside itself, after its pointer to them and its length.
        for found in re.finditer(rb"(?=([0-9a-f]{10})\x00)", region):
            at = found.start()
            if at >= 16 and struct.unpack_from("<QQ", region, at - 16) == (start + at, 10):
                candidates.append(found.group(1).decode())
for key in dict.fromkeys(candidates):
    try:
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/api/state?k={key}", timeout=5) as answer:
            if answer.status == 200:
                print(key)
                sys.exit(0)
    except urllib.error.HTTPError:
        pass
sys.exit(f"none of the {len(set(candidates))} strings of ten hexadecimal digits is the server's key")
PY
}
# What a phone sends: `phone COMMAND_JSON`
phone() {
  curl -sS --max-time 10 -d "$1" "http://127.0.0.1:$port/api/cmd?k=$key" >"$HOME/phone.said" ||
    fail "the server did not take $1: $(cat "$HOME/phone.said")"
  expect "the server's answer to $1" "$(cat "$HOME/phone.said")" ok
}
phone_state() { curl -sS --max-time 10 "http://127.0.0.1:$port/api/state?k=$key"; }
# The field FIELD of strip S in the state that the phones read: `strip_field S FIELD`
strip_field() {
  phone_state | python3 -c '
import json, sys
strip = next(s for s in json.load(sys.stdin)["strips"] if s["s"] == int(sys.argv[1]))
print(json.dumps(strip[sys.argv[2]]))' "$1" "$2"
}
# Whether the field FIELD of strip S holds VALUE, a JSON value: `strip_is S FIELD VALUE`
strip_is() {
  local value
  value=$(strip_field "$1" "$2") || { echo "no state of strip $1" && return 1; }
  python3 -c 'import json, sys; sys.exit(json.loads(sys.argv[1]) != json.loads(sys.argv[2]))' "$value" "$3" ||
    { echo "strip $1's $2 is $value" && return 1; }
}

# Its level kept by hand, so that no automatic level makes up for a part that is taken away.
start_test_song '{"tour_done": true, "lite_ready": true, "auto_level": false, "remote_on": true}'
await phone_port
port=$(phone_port)
key=$(phone_key) || fail "$key"
echo "the phone remote on port $port, its key read from the player"
[ "$(curl -s -o /dev/null -w '%{http_code}' "http://127.0.0.1:$port/api/state?k=0000000000")" = 403 ] ||
  fail "the server answers a phone without its key"

# The song's first bars are the piano's alone: its channel's strip, as the phones see it once the song has
# reached the mixer. A strip is named after what its channel plays, so a song that has ended names none: on a busy
# machine the search for the key can outlast the 65 s song, which is then sung again (F5, at most every 10 s, as
# the player may be slow to start it).
restarted=$HOME/song.restarted
piano_strip() {
  local state
  state=$(phone_state)
  python3 -c '
import json, sys
print(next(s["s"] for s in json.load(sys.stdin)["strips"] if "piano" in s["name"].lower() and not s.get("master")))' \
    <<<"$state" 2>/dev/null && return
  if python3 -c 'import json, sys; sys.exit(json.load(sys.stdin)["playing"])' <<<"$state" 2>/dev/null &&
    { [ ! -e "$restarted" ] || (($(date +%s) - $(stat -c %Y "$restarted") >= 10)); }; then
    touch "$restarted"
    on_window "$window" key F5 >&2
    echo "the song had ended; it is sung again"
    return 1
  fi
  echo "the phones see no piano's strip: $(head -c 600 <<<"$state")"
  return 1
}
await piano_strip
piano=$(piano_strip)

record_from_start before
record_from_start again
unchanged=$(bands_apart before.wav again.wav)
phone "{\"cmd\": \"strip\", \"s\": $piano, \"f\": \"mute\", \"v\": 1}"
await strip_is "$piano" mute true
record_from_start muted
! has_sound muted.wav || fail "the song's first bars are heard with their piano muted from a phone"
phone "{\"cmd\": \"strip\", \"s\": $piano, \"f\": \"mute\", \"v\": 0}"
await strip_is "$piano" mute false
record_from_start unmuted
sounds_as_before "the piano heard again" before.wav unmuted.wav
phone "{\"cmd\": \"strip\", \"s\": $piano, \"f\": \"gain_db\", \"v\": -24}"
await strip_is "$piano" gain_db -24
record_from_start lowered
lowered_by=$(bands_apart before.wav lowered.wav)
echo "the piano 24 dB down from a phone: the bands $lowered_by dB apart"
awk -v by="$lowered_by" 'BEGIN { exit !(by >= 21 && by <= 27) }' ||
  fail "the piano set 24 dB down from a phone sounds $lowered_by dB apart from before"
shot lite_phone.png

close_window 'ZOVELTA KARAOKE'
ended "$pid" "the lite player"

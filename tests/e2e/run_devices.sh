#!/usr/bin/env bash
# scripts/run --list before the player is built: it tells once that the list is built first, and says what to
# do when there is no sound device. The build is a stand-in that puts a device list of our choosing in place.
#   run_devices.sh SOURCE_FOLDER
set -euo pipefail
root=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts"
cp "$root/scripts/run" "$tree/scripts/"
cat >"$tree/scripts/build" <<'TEXT'
#!/usr/bin/env bash
lister=$(dirname "$0")/../build/release/app/karaoke/device_lister
mkdir -p "$(dirname "$lister")"
[ -x "$lister" ] || printf '#!/usr/bin/env bash\nprintf "Audio host: ALSA\\n%%b" "$DEVICES"\n' >"$lister"
chmod +x "$lister"
TEXT
chmod +x "$tree/scripts/build"

fail() { echo "FAILED: $*" >&2 && exit 1; }

# run DEVICES: the list that scripts/run writes in $list, and what it says besides in $said.
run() {
  DEVICES=$1 "$tree/scripts/run" --list >"$tree/list" 2>"$tree/said"
  list=$(cat "$tree/list") said=$(cat "$tree/said")
}

run ""
grep -q "is built first" <<<"$said" || fail "the first build was not announced"
[ "$list" = "Audio host: ALSA" ] || fail "the list without devices reads \"$list\""
grep -q "No sound output device was found" <<<"$said" || fail "no word of the missing device: \"$said\""
grep -q "sound server" <<<"$said" || fail "nothing said of what to do: \"$said\""
run ""
! grep -q "is built first" <<<"$said" || fail "the build was announced again with nothing left to build"

run '  * Speakers\n'
[ "$list" = $'Audio host: ALSA\n  * Speakers' ] || fail "the list with a device reads \"$list\""
[ -z "$said" ] || fail "with a device, scripts/run said \"$said\""

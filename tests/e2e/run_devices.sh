#!/usr/bin/env bash
# scripts/run --list before the player is built: it tells once that the list is built first, and says what to
# do when there is no sound device. Once the player is built, what scripts/run prints is the player's own, the
# build's lines going to standard error. The build is a stand-in that speaks as the build does and puts a device
# list, and then a player, of our choosing in place.
#   run_devices.sh SOURCE_FOLDER
set -euo pipefail
root=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts"
cp "$root/scripts/run" "$tree/scripts/"
cat >"$tree/scripts/build" <<'TEXT'
#!/usr/bin/env bash
echo "[0/2] Re-checking globbed directories..."
echo "ninja: no work to do."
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
[ -z "$(grep -v -e '^\[0/2\] ' -e '^ninja: ' <<<"$said")" ] || fail "with a device, scripts/run said \"$said\""

# The player built: its help, its devices and its start print what it prints, and nothing of the build's.
player=$tree/build/release/bin/zov_karaoke
mkdir -p "$(dirname "$player")"
printf '#!/usr/bin/env bash\necho "the player with: $*"\n' >"$player"
chmod +x "$player"
for words in --help "-d speakers --list" "-f"; do
  # shellcheck disable=SC2086 # the words are the arguments
  printed=$(DISPLAY=:0 "$tree/scripts/run" $words 2>"$tree/said")
  [ "$printed" = "the player with: $words" ] || fail "scripts/run $words printed \"$printed\" (and said \"$(cat "$tree/said")\")"
  grep -q "no work to do" "$tree/said" || fail "the build's lines for scripts/run $words went nowhere"
done

#!/usr/bin/env bash
# A night's show as a host runs it: an NCN folder converted and a SoundFont packed with the two tools, the
# player started on both, a song found by its title and heard, a second one queued, the show recorded, and
# after closing, the settings, the catalogue and the recording found on the disk.
#   show.sh PLAYER SONG_CONVERTER SOUNDFONT_CONVERTER BENCH
set -euo pipefail
player=$1 songs_tool=$2 bank_tool=$3 bench=$4
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

# Two songs of the NCN kind, told apart by their titles.
ncn_songs_titled "Morning Rain" "River Lights"
mkdir SoundFonts && cp /usr/share/sounds/sf2/TimGM6mb.sf2 SoundFonts/

# A tool's run: its folders as a host picked them last time, then its button.
run_tool() {
  local name=$1 program=$2 settings=$3 title=$4 destination=$5
  mkdir -p "$XDG_DATA_HOME/$name/data" && printf '%s\n' "$settings" >"$XDG_DATA_HOME/$name/data/studio.txt"
  "$program" &
  own $!
  begin_tool_run "$title" "$destination"
}

converted() { [ "$(find Songs -name '*.zov' | wc -l)" = 2 ]; }
run_tool ZOV_SONG_STUDIO "$songs_tool" $'source='"$HOME/NCN"$'\ndest='"$HOME/Songs" 'ZOV Song' Songs
await converted
close_window 'ZOV Song'
ended $! "the song converter"

packed() { [ -s Banks/TimGM6mb.zovsf ]; }
run_tool ZOV_SOUND_STUDIO "$bank_tool" $'source='"$HOME/SoundFonts"$'\ndest='"$HOME/Banks" 'ZOV SoundFont' Banks
await packed
close_window 'ZOV SoundFont'
ended $! "the SoundFont converter"

# The show.
"$player" -L "$HOME/Songs" -s "$HOME/Banks/TimGM6mb.zovsf" &
own $!
await_window
query() { sqlite3 -readonly -cmd '.timeout 5000' "$data/songs.dat" "$1"; }
is_listed() { answers 2 "select count(*) from songs where title in ('Morning Rain', 'River Lights')"; }
await is_listed

on_window "$window" key Escape # the first run's tour
type_title() { on_window "$window" type --delay 60 "$1" && xdotool key Return; }
plays() { show_matches "\"title\":\"$1\".*\"playing\":true"; }
type_title "morning rain"
await plays "Morning Rain"
await is_heard

# The wipe: the sung colour spreads over the words as the song goes on. Its lines are alike, and the colour leaves
# a line that is turned, so it is measured against the least of it seen while waiting, not against the first look,
# which may have come as a line was all but sung.
sung="255 210 63"
echo 1000000000 >"$HOME/least_sung"
spreads() {
  local now least
  now=$(pixels_of_colour "$window" "$sung") least=$(cat "$HOME/least_sung")
  ((now >= least)) || { least=$now && echo "$least" >"$HOME/least_sung"; }
  echo "$now pixels in the sung colour, and $least at the fewest"
  ((now > least + 500))
}
await spreads

type_title "river"
is_queued() { show_matches '"queue":\[[^]]*"title":"River Lights"'; }
await is_queued

# The bar's round red button opens the two ways to record; the round one on its left records the sound. A busy
# player has been seen to lose the first click: it is given again until the two show.
danger="255 93 115"
click_colour "$window" 0 -100 0 0 "$danger" 60
read -ra geometry <<<"$(geometry_of "$window")"
read -ra button <<<"$clicked_at"
ways_shown() {
  centre_of_colour "${geometry[0]}" $((geometry[1] + geometry[3] - 220)) $((button[0] - geometry[0] - 2)) 130 \
    "$danger" 60 >/dev/null
}
for _ in 1 2 3; do
  deadline=$((SECONDS + 10))
  until ways_shown 2>/dev/null || ((SECONDS >= deadline)); do sleep 0.2; done
  ways_shown 2>/dev/null && break
  click_at "${button[@]}"
done
click_colour "$window" 0 -220 $((button[0] - geometry[0] - 2)) 130 "$danger" 60
recording() { grep -q . < <(find "$HOME" -path '*ZOV Recordings*' -type f); }
await recording

on_window "$window" key End
await plays "River Lights"
await is_heard
close_window 'ZOVELTA KARAOKE'
ended $! "the player"

grep -q '"volume"' "$data/config.json" || fail "the settings were not saved"
expect "catalogue" "$(query "select count(*) from songs where title in ('Morning Rain', 'River Lights')")" 2
expect "plays" "$(query "select s.title, t.plays from stats t join songs s using (uid) order by s.title")" \
  $'Morning Rain|1\nRiver Lights|1'
mapfile -t recordings < <(find "$HOME" -path '*ZOV Recordings*' -type f)
expect "recordings" "${#recordings[@]}" 1
has_sound "${recordings[0]}" >/dev/null || fail "the recording ${recordings[0]} is silent"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

#!/usr/bin/env bash
# The docked mixer on songs of recorded tracks, in English, on a window of 1280 x 780 (mixer-songs of the bench:
# every track a steady tone). A studio song of four tracks shows all sixteen strips, the twelve tracks it lacks
# absent. An edit of the kick (1000 Hz) under the genre's style is remembered for that genre, through a replay
# and a reset under another genre, and comes back, as heard, with the genre's style; the live style takes the
# kick, which the song raises by 11 dB, to the top of its travel, 12 dB, as its locked mix then holds it. On a
# painted song the card's original-singer switch swaps its layers: the music alone (600 Hz) for the music with
# the singer (1500 Hz).
#   mixer_stems.sh PLAYER BENCH
set -euo pipefail
player=$1 bench=$2

source "$(dirname "$0")/show_tools.sh"
source "$(dirname "$0")/mixer_tools.sh"

"$bench" mixer-songs "$HOME/Songs" >/dev/null
# The title row's chips and buttons, by their texts.
live_chip=Live genre_chip=General lock="Lock this mix to this song only" reset="Reset to defaults"
stem_fader_tip="Drag to set this track's level"

# Starts the player on SONG with the docked mixer open, after setting KEY to VALUE in its settings:
# `mixer_on SONG [KEY VALUE]`. A show closed in mid-song is not offered back.
mixer_on() {
  mkdir -p "$data"
  rm -f "$data/session.json"
  python3 - "$data/config.json" "${2:-language}" "${3:-\"English\"}" <<'PY'
import json, os, sys
path, key, value = sys.argv[1:]
settings = json.load(open(path)) if os.path.exists(path) else {}
settings.update({"tour_done": True, "mixer_docked": True, "language": "English", key: json.loads(value)})
json.dump(settings, open(path, "w"))
PY
  "$player" "$HOME/Songs/$1" &
  player_pid=$!
  own $player_pid
  await_window
  await is_heard
  on_window "$window" key ctrl+Up
  widget_at "$reset"
}
quit() {
  close_window 'ZOVELTA KARAOKE'
  ended "$player_pid" "the player"
}
# The remembered gain of the kick under genre N, or "none": `kick_memory N`
kick_memory() {
  python3 -c "import json; s = json.load(open('$data/config.json')).get('stem_genres', {}).get('g$1', [])
print(next((str(e['gain_db']) for e in s if e['slot'] == 0), 'none'))"
}
# The strips whose name boxes show a track's colour at their top left, clear of the name, as an absent strip
# shows none, by their numbers from 0: `tinted_strips`. The strips' columns are marked, and their name boxes
# stand 22 points above the Solo of the first, the kick's, which every song of the bench has.
tinted_strips() {
  local x y solo left rgb n=0
  widget_rect "Solo: hear only this track" 0 --kind tooltip
  read -ra solo <<<"$widget"
  read -r x y < <(window_inside)
  for left in $(listed mixer-strip mark | cut -f2 | sed -n 1,16p); do
    rgb=$(ffmpeg -loglevel error -f x11grab -video_size 1x1 -i "$DISPLAY+$((x + left + 8)),$((solo[1] - 18))" \
      -frames:v 1 -f rawvideo -pix_fmt rgb24 - | od -An -tu1 -w3)
    awk -v c="$rgb" 'BEGIN { split(c, v, " "); hi = v[1]; lo = v[1]
      for (i = 2; i <= 3; ++i) { if (v[i] > hi) hi = v[i]; if (v[i] < lo) lo = v[i] }
      exit !(hi > 150 && hi - lo > 60) }' && echo -n "$n "
    ((++n))
  done
}

mixer_on FOUR1.zovs
xdotool mousemove 0 0
sleep 0.5
shown=$(tinted_strips)
[ "$shown" = "0 6 14 15 " ] || fail "the tracks stand in strips ${shown:-none}, not 0 (kick), 6 (bass), 14 and 15 (voices)"

click_widget "$genre_chip"
strip_fader Kick "$stem_fader_tip"
xdotool mousemove $((fader[0] + fader[2] / 2)) $((fader[1] + fader[3] / 2)) click 5 click 5 click 5 click 5
sleep 1
listen 3 edited
quit
edited_memory=$(kick_memory 0)

mixer_on FOUR1.zovs genre 3
on_window "$window" key F7
sleep 0.5
on_window "$window" key F5
await is_heard
click_widget "$reset"
quit
kept_memory=$(kick_memory 0) other_memory=$(kick_memory 3)

mixer_on FOUR1.zovs genre 0
click_widget "$genre_chip"
listen 3 restored
click_widget "$live_chip"
listen 3 live
click_widget "$lock"
quit
locked=$(python3 -c "import json; mixes = json.load(open('$data/config.json')).get('song_mixes', [])
print(' '.join(str(s['gain_db']) for m in mixes for s in m.get('stems', []) if s['slot'] == 0) or 'none')")

echo "the kick remembered under genre 0 at $edited_memory dB over the song's, $kept_memory after a replay and a reset" \
  "under genre 3 (which keeps $other_memory); heard at $(band_db edited 1000) dB when edited, $(band_db restored 1000)" \
  "with the genre's style again, $(band_db live 1000) with the live style; locked at $locked dB"
awk -v m="$edited_memory" 'BEGIN { exit !(m != "none" && m <= 0) }' ||
  fail "the kick lowered under the genre's style is remembered at $edited_memory dB, not below the style's +1"
[ "$kept_memory" = "$edited_memory" ] || fail "the replay and the reset under genre 3 left genre 0's kick at $kept_memory"
[ "$other_memory" = none ] || fail "the reset kept genre 3's remembered kick at $other_memory"
near_db() { awk -v a="$1" -v b="$2" -v d="$3" 'BEGIN { exit !(a != "-inf" && b != "-inf" && a - b <= d && b - a <= d) }'; }
near_db "$(band_db restored 1000)" "$(band_db edited 1000)" 0.5 || fail "the genre's style did not bring the edited kick back"
louder "$(band_db live 1000)" "$(band_db restored 1000)" 0.5 || fail "the live style did not raise the kick"
[ "$locked" = 12.0 ] || fail "the live style's kick was locked at $locked dB, not 12"

mixer_on PAINT1.zovm
xdotool mousemove 0 0
listen 3 guide_off
click_widget "Original singer: off"
listen 3 guide_on
click_widget "Original singer: on"
listen 3 guide_off_again
quit
echo "the painted song at 600 and 1500 Hz: $(band_db guide_off 600) and $(band_db guide_off 1500) dB with the original" \
  "singer off, $(band_db guide_on 600) and $(band_db guide_on 1500) with it on, $(band_db guide_off_again 600) and" \
  "$(band_db guide_off_again 1500) off again"
# The narrow band lets a tone 22 dB down through its neighbour's: a layer heard shows at -6 dB in its own.
for take in guide_off guide_off_again; do
  louder "$(band_db $take 600)" "$(band_db $take 1500)" 15 || fail "with the original singer off the singer's layer is heard ($take)"
done
louder "$(band_db guide_on 1500)" "$(band_db guide_on 600)" 15 || fail "with the original singer on the music's layer is heard alone"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"

#!/usr/bin/env bash
# The docked mixer's switches, heard on the instrument test song, whose piano plays its first bar alone and whose
# guitar comes in on the fourth (at 100 a minute, 2.4 s a bar), with the melody guide on, without the human feel
# and with the sound as steady and light as it goes from the start, so that each play sounds the same and a
# loaded machine does not change it halfway:
# - a strip's S silences the others, and the bus M the strips that it gathers;
# - styles 0, 5 and 9 each with a sound file of their own (so that no ready-made master chain colours what is
#   heard) move the soloed guitar's channel by the plucked family's steps, +1.5 then -2.5 dB, and its bus by
#   the plucked bus's, +3 then -4 dB; they leave the melody as it was;
# - a locked mix comes back after a restart, greyed, and the reset leaves it be.
# The mixer is opened with Ctrl Up on a window of 1280 x 780, and its controls found by what the player lists.
set -euo pipefail
player=$1

source "$(dirname "$0")/show_tools.sh"
source "$(dirname "$0")/mixer_tools.sh"

font=$(cd "$(dirname "$player")/soundfonts" && pwd)/MuseScore_General.sf3
[ -r "$font" ] || fail "no sound file at $font"
settings=$(
  cat <<EOF
{"tour_done": true, "mixer_docked": true, "human_keys": 0, "human_guitar": 0, "human_bass": 0, "human_drums": 0,
 "lowspec": true, "audio_steady": 2, "melody_off": false, "genre_preset": true, "genre": 0,
 "genre_fonts": ["$font", null, null, null, null, "$font", null, null, null, "$font"]}
EOF
)

# The strips of the melody, the piano and the guitar, by the names on their bands.
melody=Vibraphone piano="Grand Piano" guitar="Steel Strin"
# The S of the strip NAME, as "X Y" on the screen.
s_of() { strip_widget "$1" "โซโล่" && echo "$widget"; }

# The level in dB of a recording that plays the same notes each time: its loudness over the two seconds from
# where it first sounds, so that a take that began a little later or earlier measures the same notes.
level_of() {
  ffmpeg -loglevel error -i "$HOME/$1.wav" -ac 1 -ar 48000 -f s16le - | python3 -c '
import array, math, sys
samples = array.array("h", sys.stdin.buffer.read())
onset = next((i for i, v in enumerate(samples) if abs(v) > 32768 * 10 ** (-60 / 20)), None)
if onset is None:
    print("-inf")
else:
    part = samples[onset:onset + 2 * 48000]
    power = sum(v * v for v in part) / len(part)
    print("%.2f" % (10 * math.log10(power / 32768 ** 2) if power else float("-inf")))'
}
# The second of a recording at which it first sounds.
onset_of() {
  ffmpeg -loglevel error -i "$HOME/$1.wav" -ac 1 -ar 48000 -f s16le - | python3 -c '
import array, sys
samples = array.array("h", sys.stdin.buffer.read())
onset = next((i for i, v in enumerate(samples) if abs(v) > 32768 * 10 ** (-60 / 20)), len(samples))
print("%.2f" % (onset / 48000))'
}
# Whether a recording first sounds at least SECONDS after another: `later FIRST THEN SECONDS`
later() { awk -v a="$(onset_of "$1")" -v b="$(onset_of "$2")" -v s="$3" 'BEGIN { exit !(b - a >= s) }'; }
# Whether two recordings' levels lie STEP dB apart, give or take 0.8: `apart FROM TO STEP`. Two plays of the
# same part have been heard to differ by 0.6 dB on a loaded machine.
apart() {
  awk -v a="$(level_of "$1")" -v b="$(level_of "$2")" -v s="$3" 'BEGIN { d = b - a - s; exit !(d <= 0.8 && d >= -0.8) }'
}
# How many of the strips' pixels are bright (above 160 of 255), over the channels' strips from the melody's
# on: the fader caps and the texts. Greyed, nothing there is brighter than about 100; the dark strips around
# them change the mean brightness too little to tell.
bright_strip_pixels() {
  local strip
  widget_rect mixer-strip --in "mixer-strip:$melody"
  read -ra strip <<<"$widget"
  ffmpeg -loglevel error -f x11grab -video_size 730x220 -i "$DISPLAY+$((strip[0] - 1)),$((strip[1] + 48))" \
    -frames:v 1 -f rawvideo -pix_fmt gray - | od -An -tu1 -v -w1 | awk '$1 > 160 { n++ } END { printf "%d", n }'
}

mixer_on_test_song "$settings"
lit=$(bright_strip_pixels)
read -ra melody_s <<<"$(s_of "$melody")"
read -ra piano_s <<<"$(s_of "$piano")"
read -ra guitar_s <<<"$(s_of "$guitar")"
strip_widget "รวมดนตรี" "ปิดเสียงทั้งบัสนี้"
read -ra music_bus_m <<<"$widget"

# Each take starts a second before the song. The whole band sounds from the song's start; with the guitar's S,
# nothing sounds before the guitar comes in, 7.2 s later; with the music bus's M, nothing before the melody,
# 2.4 s later.
take_heard 6 everything
press "${guitar_s[@]}"
await lit "${guitar_s[@]}"
take_heard 12 guitar_solo
later everything guitar_solo 5 ||
  fail "the guitar's S left the others heard: sound $(onset_of guitar_solo) s in, as against $(onset_of everything) s"
press "${guitar_s[@]}"
await unlit "${guitar_s[@]}"
press "${music_bus_m[@]}"
take_heard 6 music_muted
later everything music_muted 1.5 ||
  fail "the music bus's M left the piano heard: sound $(onset_of music_muted) s in, as against $(onset_of everything) s"
press "${music_bus_m[@]}"

# The style steps, on the guitar alone and on the melody alone.
press "${melody_s[@]}"
take_heard 6 melody_general
press "${melody_s[@]}"
press "${guitar_s[@]}"
take_heard 12 guitar_general
# A style's own sound file is set to play every channel again: it is given time to.
click_widget "5. ร็อค"
sleep 5
take_heard 12 guitar_rock
click_widget "9. ลูกกรุง"
sleep 5
take_heard 12 guitar_old_town
apart guitar_general guitar_rock 4.5 ||
  fail "style 5 moved the guitar from $(level_of guitar_general) to $(level_of guitar_rock) dB, not by 1.5 + 3"
apart guitar_rock guitar_old_town -6.5 ||
  fail "style 9 moved the guitar from $(level_of guitar_rock) to $(level_of guitar_old_town) dB, not by -2.5 - 4"
press "${guitar_s[@]}"
press "${melody_s[@]}"
take_heard 6 melody_old_town
apart melody_general melody_old_town 0 ||
  fail "the styles moved the melody from $(level_of melody_general) to $(level_of melody_old_town) dB"
press "${melody_s[@]}"

# The piano soloed and lowered, then locked to the song: after a restart it plays so again, and the reset
# changes nothing.
press "${piano_s[@]}"
strip_fader "$piano"
read -ra cap <<<"$(cap_at 0.69444)"
drag_down "${cap[@]}" 23
click_widget "ล็อคมิกซ์ชุดนี้ไว้กับเพลงนี้เท่านั้น"
take_heard 6 piano_locked
close_window 'ZOVELTA KARAOKE'
ended "$player_pid" "the player"
# What each channel was moved by for its family, as stored: the guitar's (channel 3) by style 9's -1, the
# melody's (9) and the drums' (10) by nothing.
offsets=$(python3 -c "import json, sys; o = json.load(open(sys.argv[1]))['chan_offsets']; print(o[2], o[8], o[9])" \
  "$data/config.json")
expect "the stored offsets of channels 3, 9 and 10" "$offsets" "-1.0 0.0 0.0"
locked=$(python3 -c "import json, sys; print(' '.join(m['uid'] for m in json.load(open(sys.argv[1]))['song_mixes']))" \
  "$data/config.json")
[ -n "$locked" ] || fail "the lock was not kept: no song's mix in the settings"

# Without the show, the next start does not offer to take it up again over the mixer.
rm -f "$data/session.json"
mixer_on_test_song
greyed=$(bright_strip_pixels)
echo "the strips' bright pixels: $lit unlocked, $greyed locked"
((lit > 1000 && greyed * 10 < lit)) || fail "the locked mix's strips are not greyed: $greyed bright pixels against $lit"
click_widget "รีเซ็ตค่าเริ่มต้น"
take_heard 6 piano_restarted
apart piano_locked piano_restarted 0 ||
  fail "the locked mix came back with the piano at $(level_of piano_restarted) dB, not $(level_of piano_locked) dB"
close_window 'ZOVELTA KARAOKE'
ended "$player_pid" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"
echo "guitar $(level_of guitar_general) / $(level_of guitar_rock) / $(level_of guitar_old_town) dB;" \
  "melody $(level_of melody_general) / $(level_of melody_old_town) dB; locked piano $(level_of piano_locked) dB"

# The sound windows' frames, and the DJ pads' sounds: the built-in ones, and a minute of an MP3 against
# ffmpeg's decoding of the same file to mono at 48 kHz.
"$bin/zov_bench" windows >windows.json
for window in sound_rack sound_channels sound_instruments sound_drums mic split; do
  bound "windows: $window, a full-HD frame" "$(figure "${window}_ms" <windows.json)" 2 ms
done

ffmpeg -loglevel error -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=60" -ac 2 -b:a 192k minute.mp3
"$bin/zov_bench" djfx minute.mp3 >djfx.json
bound "djfx: the seven built-in sounds at 48 kHz" "$(figure builtin_ms <djfx.json)" 50 ms
ours=$(awk -v ms="$(figure user_ms <djfx.json)" 'BEGIN { printf "%.4f", ms / 1000 }')
peer=$(wall_seconds ffmpeg -loglevel error -i minute.mp3 -ac 1 -ar 48000 -f f32le -y decoded.raw)
ratio "djfx: a minute of MP3 for a pad against ffmpeg" "$ours" "$peer" 1.5

# A recording of two hours costs a pad no more memory than one of a minute: only its first minute is read.
ffmpeg -loglevel error -f lavfi -i "sine=frequency=440:sample_rate=8000:duration=60" -ac 1 minute.wav
ffmpeg -loglevel error -f lavfi -i "sine=frequency=440:sample_rate=8000:duration=7200" -ac 1 hours.wav
peak_kib() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }
ratio "djfx: memory for two hours of WAV against a minute" "$(peak_kib "$bin/zov_bench" djfx hours.wav)" \
  "$(peak_kib "$bin/zov_bench" djfx minute.wav)" 1.1 KiB

# Each window left open in the real player, the microphone's with its input open.
for window in sound mic split; do
  "$root/scripts/headless" "$bin/zov_bench" idle "idle-$window" 20 "$window" >"idle-$window.json"
  limit=5
  [ "$window" = sound ] && limit=3
  bound "idle: the UI thread with the $window window open" "$(figure ui_thread_core_percent <"idle-$window.json")" \
    "$limit" "% of a core"
done

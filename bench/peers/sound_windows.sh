# The sound windows' frames, and the DJ pads' sounds: the built-in ones, and a minute of an MP3 against
# ffmpeg's decoding of the same file to mono at 48 kHz.
"$bin/zov_bench" windows >/dev/null
for window in sound_rack sound_channels sound_instruments sound_drums mic split; do
  bound "windows: $window, a full-HD frame" "$(figure ${window}_ms)" 2 ms
done

ffmpeg -loglevel error -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=60" -ac 2 -b:a 192k minute.mp3
ours=$(wall_seconds "$bin/zov_bench" djfx minute.mp3)
bound "djfx: the seven built-in sounds at 48 kHz" "$(figure builtin_ms)" 50 ms
peer=$(wall_seconds ffmpeg -loglevel error -i minute.mp3 -ac 1 -ar 48000 -f f32le -y decoded.raw)
ratio "djfx: a minute of MP3 for a pad against ffmpeg" "$ours" "$peer" 1.5

# Each window left open in the real player, the microphone's with its input open.
for window in sound mic split; do
  "$bin/zov_bench" idle "idle-$window" 20 "$window" >/dev/null
  limit=5
  [ "$window" = sound ] && limit=3
  bound "idle: the UI thread with the $window window open" "$(figure ui_thread_core_percent)" "$limit" "% of a core"
done

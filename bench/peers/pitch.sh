# The pitch tracker on four minutes of a sung line at 44.1 kHz, against aubio's YIN at the same reduced rate,
# window and hop, in processor time of the whole process.
python3 - <<'PY'
import math, struct, wave
rate, seconds = 44100, 240
notes = [57, 60, 62, 64, 67, 64, 62, 60, 0, 55, 57, 60, 64, 0]
with wave.open("voice.wav", "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(rate)
    frames, phase = bytearray(), 0.0
    for i in range(rate * seconds):
        note = notes[int(i / (rate * 0.45)) % len(notes)]
        value = 0.0
        if note:
            hertz = 440 * 2 ** ((note - 69) / 12) * (1 + 0.004 * math.sin(2 * math.pi * 5.5 * i / rate))
            phase += 2 * math.pi * hertz / rate
            value = sum(math.sin(k * phase) / k for k in range(1, 6)) * 0.3
        frames += struct.pack("<h", int(value * 32767))
    out.writeframes(frames)
PY
ours=$(cpu_seconds "$bin/zov_bench" pitch voice.wav)
peer=$(cpu_seconds aubiopitch -p yin -r 11025 -B 1024 -H 256 -i voice.wav)
ratio "pitch: processor time of a 4-minute voice" "$ours" "$peer" 1.0

# Agreement on a spoken voice, where both find a note. The peer's times are moved from the end of what it
# looks at to the middle (2048 samples, hop 256).
python3 "$root/tests/e2e/spoken_voice.py" spoken.wav
aubiopitch -p yin -l 0.15 -B 2048 -H 256 -i spoken.wav |
  awk -v rate="$(python3 -c 'import wave; print(wave.open("spoken.wav").getframerate())')" \
    '{ printf "%.6f %s\n", $1 + (256 - 1024) / rate, $2 }' >peer.txt
share=$("$bin/zov_bench" pitch spoken.wav peer.txt | figure within_a_semitone)
awk -v share="$share" 'BEGIN {
  printf "%-44s %8.3f of the moments both find a note (at least 0.8) %s\n", "pitch: within a semitone of YIN, spoken", share,
    (share ~ /^[0-9.eE+-]+$/ && share >= 0.8) ? "kept" : "MISSED"
}'

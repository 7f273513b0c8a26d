#!/usr/bin/env python3
"""A spoken voice to track and to sing with: Thai and English sentences in a man's and a woman's voice, half a
second apart, made by espeak-ng into one mono WAV file.

  spoken_voice.py OUT.wav
"""
import os
import subprocess
import sys
import tempfile
import wave

LINES = [("th", "สวัสดีครับ วันนี้เรามาร้องเพลงด้วยกัน ขอให้ทุกคนมีความสุขมาก ๆ นะครับ"),
         ("th+f3", "ฝนตกที่หน้าต่าง ใจฉันยังคิดถึงเธอ เสียงเพลงเบา ๆ ในคืนที่เงียบงัน"),
         ("en-us", "The river runs down to the sea, and the night is long and warm."),
         ("en-us+f2", "Sing me a song of the evening light, and I will sing along."),
         ("th", "แสงดาวส่องทาง คืนนี้เราจะร้องเพลงกันจนฟ้าสาง")]


def main(out_path):
    frames, rate = bytearray(), 22050
    with tempfile.TemporaryDirectory() as folder:
        for number, (voice, text) in enumerate(LINES):
            line_path = os.path.join(folder, f"line{number}.wav")
            subprocess.run(["espeak-ng", "-v", voice, "-w", line_path, text], check=True)
            with wave.open(line_path) as line:
                rate = line.getframerate()
                frames += line.readframes(line.getnframes()) + bytes(2 * (rate // 2))
    with wave.open(out_path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(frames)


if __name__ == "__main__":
    main(sys.argv[1])

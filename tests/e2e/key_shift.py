#!/usr/bin/env python3
"""By how many semitones the music of one recording lies above another's: key_shift.py BEFORE.wav AFTER.wav.
Each recording is measured at every semitone from E2 to E6 (the Goertzel filter, on the sound brought down to
8 kHz), and the move, from -5 to 6 semitones, that lines the two rows of strengths up best (by their correlation)
is printed. A recording should hold whole cycles of the same music, so that where it begins in the music does
not count."""

import math
import subprocess
import sys

RATE = 8000
LOWEST, HIGHEST = 40, 88  # MIDI notes


def samples(path):
    raw = subprocess.run(["ffmpeg", "-loglevel", "error", "-i", path, "-ac", "1", "-ar", str(RATE), "-f", "s16le",
                          "-"], capture_output=True, check=True).stdout
    return [int.from_bytes(raw[i:i + 2], "little", signed=True) / 32768 for i in range(0, len(raw) - 1, 2)]


def strength(signal, hz):
    coefficient = 2 * math.cos(2 * math.pi * hz / RATE)
    before = earlier = 0.0
    for sample in signal:
        before, earlier = sample + coefficient * before - earlier, before
    return math.sqrt(max(before * before + earlier * earlier - coefficient * before * earlier, 0))


def strengths(path):
    signal = samples(path)
    return [strength(signal, 440 * 2 ** ((note - 69) / 12)) for note in range(LOWEST, HIGHEST + 1)]


def correlation(pairs):
    xs, ys = [x for x, _ in pairs], [y for _, y in pairs]
    mean_x, mean_y = sum(xs) / len(xs), sum(ys) / len(ys)
    across = sum((x - mean_x) * (y - mean_y) for x, y in pairs)
    spread = math.sqrt(sum((x - mean_x) ** 2 for x in xs) * sum((y - mean_y) ** 2 for y in ys))
    return across / spread if spread else 0


def best_move(before, after):
    def likeness(move):
        return correlation([(before[i], after[i + move]) for i in range(len(before)) if 0 <= i + move < len(after)])
    return max(range(-5, 7), key=likeness)


print(best_move(strengths(sys.argv[1]), strengths(sys.argv[2])))

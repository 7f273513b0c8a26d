#!/usr/bin/env python3
"""How far one recorded hit sounds above another, in cents: pitch_shift.py BEFORE.wav AFTER.wav.
Each hit's spectrum, from its first loud sample on, is laid out on a scale of cents from 80 Hz to 5 kHz, and the
shift that lines the two up best is printed (within three semitones either way). A drum's partials need not
stand in whole-number ratios, so this reads the move of the whole sound rather than of one note."""

import cmath
import math
import struct
import sys
import wave

SIZE = 16384  # points of the transform; the hit fills its first half
LOWEST, HIGHEST = 80.0, 5000.0
WIDEST = 300  # cents


def samples(path):
    with wave.open(path) as recording:
        channels, width = recording.getnchannels(), recording.getsampwidth()
        frames = recording.readframes(recording.getnframes())
        rate = recording.getframerate()
    kinds = {2: ("h", 2**15), 4: ("i", 2**31)}
    if width not in kinds:
        sys.exit(f"{path}: samples of {width} bytes")
    letter, full = kinds[width]
    values = struct.unpack(f"<{len(frames) // width}{letter}", frames)
    return [sum(values[i:i + channels]) / channels / full for i in range(0, len(values), channels)], rate


def transform(values):
    values = list(values)
    count = len(values)
    j = 0
    for i in range(1, count):
        bit = count >> 1
        while j & bit:
            j ^= bit
            bit >>= 1
        j |= bit
        if i < j:
            values[i], values[j] = values[j], values[i]
    length = 2
    while length <= count:
        turn = cmath.exp(-2j * math.pi / length)
        for start in range(0, count, length):
            w = 1
            for k in range(length // 2):
                a, b = values[start + k], values[start + k + length // 2] * w
                values[start + k], values[start + k + length // 2] = a + b, a - b
                w *= turn
        length <<= 1
    return values


def cents_scale(path):
    """The hit's loudness in dB, a cent a step from LOWEST to HIGHEST."""
    values, rate = samples(path)
    onset = next((i for i, v in enumerate(values) if abs(v) > 0.02), None)
    if onset is None:
        sys.exit(f"{path} holds no hit")
    hit = values[onset:onset + SIZE // 2]
    weighted = [v * (0.5 - 0.5 * math.cos(2 * math.pi * i / len(hit))) for i, v in enumerate(hit)]
    bins = [abs(c) for c in transform(weighted + [0.0] * (SIZE - len(weighted)))[:SIZE // 2]]
    scale = []
    hz = LOWEST
    while hz < HIGHEST:
        at = hz * SIZE / rate
        i, part = int(at), at - int(at)
        scale.append(20 * math.log10(1e-9 + (1 - part) * bins[i] + part * bins[i + 1]))
        hz *= 2 ** (1 / 1200)
    return scale


before, after = cents_scale(sys.argv[1]), cents_scale(sys.argv[2])
mean_before, mean_after = sum(before) / len(before), sum(after) / len(after)
inner = range(WIDEST, len(before) - WIDEST)
best = max(range(-WIDEST, WIDEST + 1),
           key=lambda shift: sum((before[i] - mean_before) * (after[i + shift] - mean_after) for i in inner))
print(best)

#!/usr/bin/env python3
"""What the media checks hear, in numbers.

  tones.py levels FILE [SKIP] F...   the level in dB of each tone F (Hz) in FILE's first channel, from SKIP
                                     seconds in: the median of its levels in fifths of a second, each under a
                                     Hann window, so that a block lost on a busy machine does not count
  tones.py strongest FILE [SKIP] F...  which of the tones F is the loudest there
  tones.py equaliser RATE G...       what the music player's ten peaking bands (Q 1.4) at the gains G (dB)
                                     do at their own centres at RATE Hz, in dB: the sum of every band there
"""
import array
import cmath
import math
import subprocess
import sys

CENTRES = [60, 170, 310, 600, 1000, 3000, 6000, 12000, 14000, 16000]


def samples(path, skip):
    raw = subprocess.run(
        ["ffmpeg", "-loglevel", "error", "-ss", str(skip), "-i", path, "-af", "pan=mono|c0=c0", "-f", "f32le",
         "-acodec", "pcm_f32le", "-ar", "48000", "-"],
        check=True, capture_output=True).stdout
    values = array.array("f")
    values.frombytes(raw[:len(raw) // 4 * 4])
    return values, 48000


def level_db(values, rate, hz):
    # Goertzel over a Hann window: the amplitude of one tone, whatever the others do.
    n = len(values)
    coeff = 2 * math.cos(2 * math.pi * hz / rate)
    s1 = s2 = 0.0
    window_sum = 0.0
    step = 2 * math.pi / (n - 1)
    for i, x in enumerate(values):
        w = 0.5 - 0.5 * math.cos(step * i)
        window_sum += w
        s0 = x * w + coeff * s1 - s2
        s2, s1 = s1, s0
    power = s1 * s1 + s2 * s2 - coeff * s1 * s2
    amplitude = 2 * math.sqrt(max(power, 0.0)) / window_sum
    return 20 * math.log10(max(amplitude, 1e-12))


def median_level_db(values, rate, hz):
    part = rate // 5
    if len(values) < part:
        raise SystemExit(f"only {len(values)} samples to measure")
    levels = sorted(level_db(values[i:i + part], rate, hz) for i in range(0, len(values) - part + 1, part))
    return levels[len(levels) // 2]


def band_response(hz, gain_db, rate, at):
    a = 10 ** (gain_db / 40)
    w0 = 2 * math.pi * hz / rate
    alpha = math.sin(w0) / 2.8
    b = [1 + alpha * a, -2 * math.cos(w0), 1 - alpha * a]
    d = [1 + alpha / a, -2 * math.cos(w0), 1 - alpha / a]
    z = cmath.exp(-1j * 2 * math.pi * at / rate)
    value = (b[0] + b[1] * z + b[2] * z * z) / (d[0] + d[1] * z + d[2] * z * z)
    return 20 * math.log10(abs(value))


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    what = argv[1]
    if what in ("levels", "strongest"):
        rest = argv[3:]
        skip = 0.0
        if rest and "." in rest[0]:
            skip = float(rest.pop(0))
        values, rate = samples(argv[2], skip)
        tones = [float(f) for f in rest]
        levels = [median_level_db(values, rate, f) for f in tones]
        if what == "levels":
            print(" ".join(f"{v:.2f}" for v in levels))
        else:
            print(f"{tones[levels.index(max(levels))]:g}")
    elif what == "equaliser":
        rate = float(argv[2])
        gains = [float(g) for g in argv[3:]]
        if len(gains) != len(CENTRES):
            raise SystemExit("ten gains, one a band")
        sums = [sum(band_response(hz, g, rate, at) for hz, g in zip(CENTRES, gains) if abs(g) > 0.05 and
                    rate * 0.45 > hz) for at in CENTRES]
        print(" ".join(f"{v:.2f}" for v in sums))
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)

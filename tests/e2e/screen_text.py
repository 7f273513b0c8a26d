#!/usr/bin/env python3
"""Finds a text on a picture of the screen by reading it, as a user finds a menu's entry:
screen_text.py PICTURE LEFT TOP TEXT. PICTURE was taken with its top left corner at LEFT, TOP of the screen.
It prints "X Y", the middle of the line that holds TEXT, on the screen; or else it says what it read and exits 1.
A line is taken for TEXT when some part of it matches at least four fifths of TEXT, which lets through the few
letters that reading gets wrong, and the icon or the shortcut beside an entry."""

import difflib
import os
import subprocess
import sys
import tempfile

PICTURE, LEFT, TOP, TEXT = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
# Small light letters on a dark ground read best dark on light, and larger.
SCALE = 3
LEAST_LIKENESS = 0.8


def lines_of(picture, languages, layout):
    """The lines of text read on the picture as tesseract's page LAYOUT finds them: (text, left, top, width,
    height) in its own points."""
    with tempfile.TemporaryDirectory() as folder:
        large = os.path.join(folder, "large.png")
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-i", picture, "-vf",
                        f"negate,format=gray,scale=iw*{SCALE}:ih*{SCALE}:flags=bicubic", large], check=True)
        # On one thread: its threads wait for each other by spinning, and with the checks beside it holding the
        # processors a read of a part of the screen took minutes of processor time instead of a third of a second,
        # and starved those checks in turn.
        read = subprocess.run(["tesseract", large, "-", "-l", languages, "--psm", layout, "tsv"],
                              capture_output=True, text=True, check=True,
                              env={**os.environ, "OMP_THREAD_LIMIT": "1"}).stdout
    words = {}
    for row in read.splitlines()[1:]:
        fields = row.split("\t")
        if len(fields) < 12 or not fields[11].strip():
            continue
        line = tuple(fields[1:5])  # page, block, paragraph, line
        left, top, width, height = (int(value) for value in fields[6:10])
        words.setdefault(line, []).append((left, top, width, height, fields[11]))
    lines = []
    for line in words.values():
        left = min(word[0] for word in line)
        top = min(word[1] for word in line)
        right = max(word[0] + word[2] for word in line)
        bottom = max(word[1] + word[3] for word in line)
        text = " ".join(word[4] for word in sorted(line))
        lines.append((text, left / SCALE, top / SCALE, (right - left) / SCALE, (bottom - top) / SCALE))
    return lines


def likeness(text, line):
    """How much of TEXT the likest stretch of LINE holds, from 0 to 1."""
    text, line = text.replace(" ", ""), line.replace(" ", "")
    size = len(text)
    return max((difflib.SequenceMatcher(None, text, line[start:start + size]).ratio()
                for start in range(max(1, len(line) - size + 1))), default=0)


# Each language the text is written in, and no other: one reads in half the time of two.
thai = any("\u0e00" <= letter <= "\u0e7f" for letter in TEXT)
latin = any(letter.isascii() and letter.isalpha() for letter in TEXT)
languages = "+".join(name for name, used in (("tha", thai), ("eng", latin or not thai)) if used)
# Scattered texts first; a text framed closely by its box, as a list's choice is, reads only as a block. What is
# said of a text not found is the scattered reading, which keeps the lines apart.
def best_of(lines):
    return sorted(((likeness(TEXT, line[0]), line) for line in lines), key=lambda pair: pair[0], reverse=True)


lines = lines_of(PICTURE, languages, "11")
scored = best_of(lines)
if not scored or scored[0][0] < LEAST_LIKENESS:
    as_block = best_of(lines_of(PICTURE, languages, "6"))
    if as_block and as_block[0][0] >= LEAST_LIKENESS:
        scored = as_block
if not scored or scored[0][0] < LEAST_LIKENESS:
    print(f'"{TEXT}" is not among what was read: ' + " | ".join(line[0] for line in lines), file=sys.stderr)
    sys.exit(1)
_, (_, left, top, width, height) = scored[0]
print(round(LEFT + left + width / 2), round(TOP + top + height / 2))

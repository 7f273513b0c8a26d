#!/usr/bin/env python3
"""Packs PNG pictures into a Windows icon file: make_icon.py OUT.ico PICTURE.png... (each one square)."""
import struct
import sys


def size_of(png):
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("not a PNG picture")
    width, height = struct.unpack(">II", png[16:24])
    if width != height or width > 256:
        sys.exit("an icon's picture is square and at most 256 pixels wide")
    return width


def main():
    pictures = [open(path, "rb").read() for path in sys.argv[2:]]
    header = struct.pack("<HHH", 0, 1, len(pictures))
    entries, offset = b"", len(header) + 16 * len(pictures)
    for png in pictures:
        side = size_of(png) % 256  # 0 stands for 256
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(png), offset)
        offset += len(png)
    with open(sys.argv[1], "wb") as out:
        out.write(header + entries + b"".join(pictures))


main()

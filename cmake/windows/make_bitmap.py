#!/usr/bin/env python3
"""Makes a picture of the installer's pages, a 24-bit Windows bitmap of a plain colour with a PNG picture set on
it: make_bitmap.py OUT.bmp WIDTH HEIGHT RRGGBB PICTURE.png LEFT TOP (the picture's left and top edges in pixels,
or "middle" to centre it that way)."""
import struct
import sys
import zlib


def read_png(path):
    """The picture's width, height and rows of RGBA pixels, from an 8-bit RGB or RGBA PNG without interlace."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path} is not a PNG picture")
    at, packed = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                sys.exit(f"{path}: only 8-bit RGB or RGBA pictures without interlace are read")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            packed += body
        at += 12 + length
    raw = zlib.decompress(packed)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[x] = (line[x] + near[2]) & 0xFF
        rows.append([tuple(line[x:x + channels]) + ((255,) if channels == 3 else ()) for x in range(0, stride, channels)])
        previous = line
    return width, height, rows


def main():
    out, width, height, colour, picture, left, top = sys.argv[1:8]
    width, height = int(width), int(height)
    background = tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))
    art_width, art_height, art = read_png(picture)
    left = (width - art_width) // 2 if left == "middle" else int(left)
    top = (height - art_height) // 2 if top == "middle" else int(top)
    if left < 0 or top < 0 or left + art_width > width or top + art_height > height:
        sys.exit("the picture does not fit the bitmap")
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for y in reversed(range(height)):  # a bitmap's rows go from the bottom up
        line = bytearray()
        for x in range(width):
            r, g, b = background
            ay, ax = y - top, x - left
            if 0 <= ay < art_height and 0 <= ax < art_width:
                pr, pg, pb, alpha = art[ay][ax]
                r, g, b = ((p * alpha + q * (255 - alpha) + 127) // 255 for p, q in ((pr, r), (pg, g), (pb, b)))
            line += bytes((b, g, r))
        pixels += line + bytes(stride - len(line))
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(out, "wb") as file:
        file.write(struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(pixels), 0, 0, 14 + len(header)))
        file.write(header + pixels)


main()

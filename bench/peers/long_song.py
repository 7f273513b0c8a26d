"""Writes one Standard MIDI file that plays the given ones after each other: long_song.py OUT.mid IN.mid...

Each song keeps its own tempo changes; its ticks are brought to one division, and every channel's notes and
controllers are reset between songs, so that each starts as it would alone.
"""
import struct
import sys

DIVISION = 960


def number(data, at):
    value = 0
    while True:
        byte = data[at]
        at += 1
        value = value << 7 | byte & 0x7F
        if byte < 0x80:
            return value, at


def events(path):
    """The song's events from all its tracks as (tick, bytes), ticks at DIVISION, and its last tick."""
    data = open(path, "rb").read()
    assert data[:4] == b"MThd"
    _, tracks, division = struct.unpack(">HHH", data[8:14])
    assert division < 0x8000, "time code divisions are not read here"
    found, at, end_tick = [], 8 + struct.unpack(">I", data[4:8])[0], 0
    for _ in range(tracks):
        size = struct.unpack(">I", data[at + 4:at + 8])[0]
        track, at = data[at + 8:at + 8 + size], at + 8 + size
        i = tick = 0
        status = None
        while i < len(track):
            delta, i = number(track, i)
            tick += delta
            if track[i] >= 0x80:
                status, i = track[i], i + 1
            if status == 0xFF:
                kind = track[i]
                length, j = number(track, i + 1)
                event, i = bytes([0xFF, kind]) + track[i + 1:j + length], j + length
                if kind == 0x2F:
                    continue
            elif status in (0xF0, 0xF7):
                length, j = number(track, i)
                event, i = bytes([status]) + track[i:j + length], j + length
            else:
                size = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
                event, i = bytes([status]) + track[i:i + size], i + size
            scaled = tick * DIVISION // division
            found.append((scaled, event))
            end_tick = max(end_tick, scaled)
    return found, end_tick


def vlq(value):
    out = [value & 0x7F]
    while value > 0x7F:
        value >>= 7
        out.append(value & 0x7F | 0x80)
    return bytes(reversed(out))


def main(out_path, *paths):
    merged, offset, order = [], 0, 0
    for path in paths:
        found, end_tick = events(path)
        for tick, event in found:
            merged.append((offset + tick, order, event))
            order += 1
        offset += end_tick + DIVISION  # a beat of silence between songs
        for channel in range(16):  # all notes off, then every controller back to its start
            for controller in (123, 121):
                merged.append((offset - 1, order, bytes([0xB0 | channel, controller, 0])))
                order += 1
    merged.sort()
    body, last = bytearray(), 0
    for tick, _, event in merged:
        body += vlq(tick - last) + event
        last = tick
    body += b"\x00\xff\x2f\x00"
    with open(out_path, "wb") as out:
        out.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, DIVISION))
        out.write(b"MTrk" + struct.pack(">I", len(body)) + body)


if __name__ == "__main__":
    main(*sys.argv[1:])

#!/usr/bin/env python3
"""Writes FILES files of random bytes, BYTES in all, into FOLDER and the same as a patch: make_patch.py FOLDER PATCH FILES BYTES"""

import gzip
import os
import struct
import sys

folder, patch, count, total = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
os.makedirs(folder, exist_ok=True)
with gzip.open(patch, "wb", compresslevel=6) as out:
    out.write(b"ZOVPATCH1\n")

    def entry(name, data):
        out.write(struct.pack("<H", len(name)) + name + struct.pack("<Q", len(data)) + data)

    entry(b"patch.level", b"7.0.0-p1")
    size = total // count
    for number in range(count):
        # Half random and half repeated, so that it compresses as program files do.
        data = os.urandom(size // 2) + bytes(size - size // 2)
        name = f"part{number // 100}/file{number}.bin"
        os.makedirs(os.path.join(folder, os.path.dirname(name)), exist_ok=True)
        with open(os.path.join(folder, name), "wb") as file:
            file.write(data)
        entry(name.encode(), data)

#!/usr/bin/env python3
"""Writes a patch: make_patch.py OUT TAG [NAME=FILE | -NAME]... (a file to write, or one to delete)"""

import gzip
import struct
import sys

out, tag, entries = sys.argv[1], sys.argv[2], sys.argv[3:]
with gzip.open(out, "wb") as patch:
    patch.write(b"ZOVPATCH1\n")

    def entry(name, data):
        name = name.encode()
        size = 0xFFFFFFFFFFFFFFFF if data is None else len(data)
        patch.write(struct.pack("<H", len(name)) + name + struct.pack("<Q", size) + (data or b""))

    entry("patch.level", tag.encode())
    for item in entries:
        if item.startswith("-"):
            entry(item[1:], None)
        else:
            name, source = item.split("=", 1)
            with open(source, "rb") as file:
                entry(name, file.read())

#!/usr/bin/env python3
"""Prints a Windows program's versions as Explorer shows them, one per line: the file's and the product's from
the fixed part of its version information, then its FileVersion and ProductVersion texts; given a KEY, only the text
of that key (FileDescription is the name that the task list gives the program).
    file_version.py PROGRAM.exe [KEY]"""
import struct
import sys


def text_after(data, key):
    start = data.find((key + "\0").encode("utf-16-le"))
    if start < 0:
        sys.exit(f"no {key} in the version information")
    at = start + 2 * (len(key) + 1)
    while data[at:at + 2] == b"\0\0":  # the value starts on a 32-bit boundary
        at += 2
    end = at
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[at:end].decode("utf-16-le")


def main():
    data = open(sys.argv[1], "rb").read()
    fixed = data.find(struct.pack("<I", 0xFEEF04BD))
    if fixed < 0:
        sys.exit("no version information")
    if len(sys.argv) > 2:
        print(text_after(data, sys.argv[2]))
        return
    file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<4I", data, fixed + 8)
    for ms, ls in ((file_ms, file_ls), (product_ms, product_ls)):
        print(f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}")
    print(text_after(data, "FileVersion"))
    print(text_after(data, "ProductVersion"))


main()

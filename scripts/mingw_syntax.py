#!/usr/bin/env python3
"""Runs MinGW's syntax check over the shipped sources of a configured Linux build: mingw_syntax.py BUILD_FOLDER"""

import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SHIPPED = re.compile(r"(app|libs)/(?!.*\b(tests|linux)/)")
# Debian's copies of these headers serve MinGW too, once they stand apart from the Linux system headers.
LIBRARY_HEADERS = ["fmt", "tl", "unicode", "stb", "vorbis", "ogg", "sqlite3.h", "turbojpeg.h", "libavcodec",
                   "libavformat", "libavutil", "sodium.h", "sodium", "qrcodegen", "zlib.h", "zconf.h", "vulkan", "vk_video",
                   "spng.h", "gif_lib.h", "jpeglib.h", "jerror.h", "jmorecfg.h", "jconfig.h", "webp"]
SYSTEM_FOLDERS = ["/usr/include", "/usr/include/x86_64-linux-gnu"]
# SDL is configured per system, and Debian has only the Linux configuration.
WINDOWS_CONFIGURATION = {
    "SDL2/_real_SDL_config.h": "#include <stdint.h>\n#include <stddef.h>\n#include <stdio.h>\n#include <string.h>\n"
                               "#define HAVE_M_PI 1\n#include <math.h>\n#define SDL_VIDEO_DRIVER_WINDOWS 1\n",
}


def gather_headers(folder):
    for name, text in WINDOWS_CONFIGURATION.items():
        (folder / name).parent.mkdir(parents=True, exist_ok=True)
        (folder / name).write_text(text)
    for name in LIBRARY_HEADERS:
        source = next(Path(base, name) for base in SYSTEM_FOLDERS if Path(base, name).exists())
        if not (folder / name).exists():
            (folder / name).symlink_to(source)


def search_options(command):
    words = shlex.split(command)
    for word, following in zip(words, words[1:]):
        if word.startswith("-I") or word.startswith("-DZOV_"):
            yield word
        elif word == "-isystem" and following not in SYSTEM_FOLDERS:
            yield from (word, following)


def check(entry, headers):
    command = ["x86_64-w64-mingw32-g++-posix", "-std=gnu++20", "-fsyntax-only", "-isystem", str(headers),
               *search_options(entry["command"]), entry["file"]]
    result = subprocess.run(command, cwd=entry["directory"], capture_output=True, text=True)
    print(result.stderr, end="")
    return result.returncode == 0


def main():
    build = Path(sys.argv[1]).resolve()
    headers = build / "mingw_headers"
    gather_headers(headers)
    entries = [entry for entry in json.loads((build / "compile_commands.json").read_text())
               if SHIPPED.match(os.path.relpath(entry["file"], ROOT))]
    # The build's own limit on jobs holds here too.
    jobs = int(os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or os.cpu_count())
    with ThreadPoolExecutor(jobs) as pool:
        failures = list(pool.map(lambda entry: check(entry, headers), entries)).count(False)
    print(f"MinGW's syntax check: {len(entries)} sources, {failures} refused")
    return 1 if failures or not entries else 0


if __name__ == "__main__":
    sys.exit(main())

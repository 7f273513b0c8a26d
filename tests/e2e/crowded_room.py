#!/usr/bin/env python3
"""The people on a room's network, for the phone remote's check. Each runs for SECONDS and ends.

  crowded_room.py slow HOST PORT COUNT SECONDS
      keeps COUNT connections open to the server without the token, each sending one byte of a request's head
      every two seconds, and opens another as soon as one is closed; at the end it prints how many it opened.
  crowded_room.py phone URL SECONDS
      asks URL (the state, with the token) twice a second, each time waiting up to a second, and prints
      "ANSWERED ASKED": how many got a whole answer with status 200 within that second.
"""

import selectors
import socket
import sys
import time
import urllib.request

HEAD = b"GET /api/state HTTP/1.1\r\nHost: karaoke\r\nUser-Agent: slow\r\n" + b"X-Pad: " + b"a" * 4000


def slow(host, port, count, seconds):
    chooser = selectors.DefaultSelector()
    opened = 0
    end = time.monotonic() + seconds

    def open_one():
        nonlocal opened
        connection = socket.socket()
        connection.setblocking(False)
        connection.connect_ex((host, port))
        opened += 1
        # The next byte to send, and when.
        chooser.register(connection, selectors.EVENT_READ, [0, time.monotonic()])

    for _ in range(count):
        open_one()
    while time.monotonic() < end:
        for key, _ in chooser.select(timeout=0.05):
            try:
                gone = key.fileobj.recv(4096) == b""
            except OSError:
                gone = True
            if gone:
                chooser.unregister(key.fileobj)
                key.fileobj.close()
                open_one()
        now = time.monotonic()
        for key in list(chooser.get_map().values()):
            state = key.data
            if now < state[1]:
                continue
            state[1] = now + 2
            try:
                key.fileobj.send(HEAD[state[0] % len(HEAD):][:1])
                state[0] += 1
            except BlockingIOError:
                pass
            except OSError:
                chooser.unregister(key.fileobj)
                key.fileobj.close()
                open_one()
    print(opened)


def phone(url, seconds):
    # Straight to the player, as a phone on the room's network asks it: never through a proxy of this machine.
    opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
    asked = answered = 0
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        began = time.monotonic()
        asked += 1
        try:
            with opener.open(url, timeout=1) as reply:
                reply.read()
                if reply.status == 200 and time.monotonic() - began <= 1:
                    answered += 1
        except OSError:
            pass
        time.sleep(max(0.0, began + 0.5 - time.monotonic()))
    print(answered, asked)


if sys.argv[1] == "slow":
    slow(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), float(sys.argv[5]))
else:
    phone(sys.argv[2], float(sys.argv[3]))

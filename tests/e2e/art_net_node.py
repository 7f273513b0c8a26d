"""A stage-light node on this machine's Art-Net port, for the checks that aim the player's lights at it: a line for
each packet that comes, its time, its size, its sequence number and its first twelve channels, into LOG.

    art_net_node.py LOG TURN SECONDS

LOG is made, empty, once the node listens. Where the check shares the machine's network, TURN names the lock by
which it takes the port in turns with the player's own tests; with a network of its own it is "1". The node ends
after SECONDS, so that one left behind by a check that was killed frees the port.
"""
import fcntl
import socket
import sys
import time

log, turn, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
if turn != "1":
    held = open(turn, "a")
    fcntl.flock(held, fcntl.LOCK_EX)
node = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
node.bind(("127.0.0.1", 6454))
node.settimeout(0.5)
with open(log, "w") as out:
    ends = time.monotonic() + seconds
    while time.monotonic() < ends:
        try:
            packet = node.recv(2048)
        except socket.timeout:
            continue
        sequence = packet[12] if len(packet) > 12 else -1
        out.write(" ".join(map(str, [round(time.monotonic(), 4), len(packet), sequence, *packet[18:30]])) + "\n")
        out.flush()

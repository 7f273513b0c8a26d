#!/usr/bin/env python3
"""A stand-in for the maker's site over HTTPS on 127.0.0.1, for tests: site.py ROOT CERT KEY

It prints its port and serves the files of ROOT. Files in ROOT steer it:
  _status      every GET answers with this status
  _cut         a GET sends half of the file, though it announced all of it
  _endless     a GET announces no length and sends the file over and over, up to 1 GiB, until the client
               goes; ROOT/_sent then holds how many bytes of it were taken by the connection
  _post_status the statuses of the coming POSTs, one word each; 200 once they are used up
POSTed bodies land in ROOT/_posted/ as 1.json, 2.json, ..., each GET and POST path in ROOT/_requests.
"""

import http.server
import os
import socket
import ssl
import sys
import threading

ROOT, CERT, KEY = sys.argv[1:4]
lock = threading.Lock()


def steer(name):
    path = os.path.join(ROOT, name)
    if not os.path.exists(path):
        return None
    with open(path) as file:
        return file.read().split()


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def note(self):
        with lock, open(os.path.join(ROOT, "_requests"), "a") as file:
            file.write(f"{self.command} {self.path}\n")

    def answer(self, status, body=b""):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        self.note()
        status = steer("_status")
        if status:
            return self.answer(int(status[0]))
        path = os.path.join(ROOT, self.path.split("?")[0].lstrip("/"))
        if not os.path.isfile(path):
            return self.answer(404)
        with open(path, "rb") as file:
            body = file.read()
        if steer("_cut") is not None:
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body[: len(body) // 2])
            self.wfile.flush()
            self.close_connection = True
            return
        if steer("_endless") is not None:
            return self.endless(body)
        self.answer(200, body)

    def endless(self, body):
        self.send_response(200)
        self.end_headers()
        # What it sent then stands for what the client took, but for the client's own buffers.
        self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_SNDBUF, 65536)
        sent = 0
        try:
            while sent < 1 << 30:
                self.wfile.write(body)
                sent += len(body)
        except OSError:
            pass
        with open(os.path.join(ROOT, "_sent"), "w") as file:
            file.write(str(sent))
        self.close_connection = True

    def do_POST(self):
        self.note()
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        with lock:
            statuses = steer("_post_status") or []
            status = int(statuses[0]) if statuses else 200
            with open(os.path.join(ROOT, "_post_status"), "w") as file:
                file.write(" ".join(statuses[1:]))
            if status == 200:
                folder = os.path.join(ROOT, "_posted")
                os.makedirs(folder, exist_ok=True)
                number = len(os.listdir(folder)) + 1
                with open(os.path.join(folder, f"{number}.json"), "wb") as file:
                    file.write(body)
        self.answer(status)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(CERT, KEY)
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()

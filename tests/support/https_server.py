"""The server behind HttpsServer.h. Usage: https_server.py DIRECTORY

Serves DIRECTORY/files on loopback, over HTTPS and over plain HTTP, with the fault that DIRECTORY/faults names
for the path. Prints the two ports, and ends when its standard input does.
"""

import http.server
import ssl
import subprocess
import sys
import threading
import urllib.parse
from pathlib import Path

HOME = Path(sys.argv[1])


def read(folder, path):
    file = HOME / folder / path
    return file.read_bytes() if file.is_file() else None


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path).lstrip("/")
        with open(HOME / "requests", "a", encoding="utf-8") as requests:
            print(path, file=requests)
        fault, _, location = (read("faults", path) or b"").decode().partition(" ")
        body = read("files", path)
        if fault == "redirect":
            self.send_response(302)
            self.send_header("Location", location)
            self.end_headers()
        elif fault == "not-found" or body is None:
            self.send_error(404)
        elif fault == "silence":
            threading.Event().wait()
        else:
            self.send_body(body, fault)

    def send_body(self, body, fault):
        self.send_response(200)
        if fault != "no-length":
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if fault == "wrong-bytes":
            body = body[:-1] + bytes([body[-1] ^ 1])
        self.wfile.write(body[: len(body) // 2] if fault in ("cut", "stall") else body)
        if fault == "stall":
            threading.Event().wait()

    def log_message(self, *_):
        pass


class Server(http.server.ThreadingHTTPServer):
    request_queue_size = 64

    def handle_error(self, request, client_address):
        # Clients are meant to hang up on the faults.
        if not isinstance(sys.exc_info()[1], OSError):
            super().handle_error(request, client_address)


def make_tls():
    certificate, key = HOME / "certificate.pem", HOME / "key.pem"
    command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=test"
    options = ["-addext", "subjectAltName=IP:127.0.0.1", "-out", certificate, "-keyout", key]
    subprocess.run(command.split() + options, check=True, capture_output=True)
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(certificate, key)
    return tls


def start(tls=None):
    server = Server(("127.0.0.1", 0), Handler)
    if tls:
        server.socket = tls.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


print(start(make_tls()), start(), flush=True)
sys.stdin.read()

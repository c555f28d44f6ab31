#!/usr/bin/env python3
"""Serves the browser build's folder on 127.0.0.1 (`make serve-web`).

Sends each file gzip-compressed when the browser accepts it (as a web server
would), the WebAssembly type for .wasm, no-cache so a new build is always
fetched, and the cross-origin isolation headers (the page is then isolated,
with precise timers). Prints the address on its first line.

    web/serve.py FOLDER [--port N]     (N = 0 takes any free port)
"""
import argparse
import gzip
import http.server
import os
import socketserver
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".ico": "image/x-icon",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    compressed = {}  # path -> (mtime, size, gzip bytes)
    lock = threading.Lock()

    def log_message(self, fmt, *args):
        if os.environ.get("PURLO_SERVE_LOG"):
            super().log_message(fmt, *args)

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1].lower(), "application/octet-stream")

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def gzipped(self, path):
        st = os.stat(path)
        with self.lock:
            hit = self.compressed.get(path)
            if hit and hit[0] == st.st_mtime_ns and hit[1] == st.st_size:
                return hit[2]
        with open(path, "rb") as f:
            data = gzip.compress(f.read(), compresslevel=6, mtime=0)
        with self.lock:
            self.compressed[path] = (st.st_mtime_ns, st.st_size, data)
        return data

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "purlo.html")
            if not self.path.split("?", 1)[0].endswith("/"):
                self.send_response(301)
                self.send_header("Location", self.path.split("?", 1)[0] + "/")
                self.end_headers()
                return None
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not os.path.isfile(path) or not accepts:
            if os.path.isfile(path):
                self.path = os.path.relpath(path, self.directory)
            return super().send_head()
        data = self.gzipped(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return _Body(data)

    def copyfile(self, source, outputfile):
        if isinstance(source, _Body):
            outputfile.write(source.data)
        else:
            super().copyfile(source, outputfile)


class _Body:
    def __init__(self, data):
        self.data = data

    def close(self):
        pass


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser(description="Serve the browser build on 127.0.0.1.")
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8642)
    args = parser.parse_args()
    folder = os.path.abspath(args.folder)
    if not os.path.isfile(os.path.join(folder, "purlo.html")):
        sys.exit(f"serve: no purlo.html in {folder} (run 'make web' first)")

    def handler(*a, **kw):
        return Handler(*a, directory=folder, **kw)

    try:
        server = Server(("127.0.0.1", args.port), handler)
    except OSError as e:
        sys.exit(f"serve: cannot listen on 127.0.0.1:{args.port}: {e.strerror}")
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()

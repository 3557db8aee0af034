#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 with the headers it needs: wasm as
application/wasm, and no caching, so a rebuilt game is never mixed with an
old one. Usage: tools/web/serve.py [FOLDER] [PORT] (default build-web/, 8642)."""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript", ".data": "application/octet-stream"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        # Isolated, should a later build want threads; harmless without.
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8642
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Lumora Poker: http://127.0.0.1:{server.server_address[1]}/index.html", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()

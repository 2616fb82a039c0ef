# SPDX-License-Identifier: MIT
"""A static site served on the loopback address, for the web app's tests and
speed script: what any static host does, on a thread of this process.

    with SiteServer(folder) as server:
        driver.get(server.url)          # http://127.0.0.1:PORT/
        server.stop()                   # the network is gone: no server

A port of its own each time (the system picks a free one), so that each
server is an origin of its own with its own service worker.
"""
import functools
import http.server
import threading


class _SiteHandler(http.server.SimpleHTTPRequestHandler):
    # The types a static host gives the web app's files.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
        ".wasm": "application/wasm",
    }

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        pass

    def log_request(self, code="-", size="-"):
        self.server.served.append(self.path)


class SiteServer:
    """Serves the files of `folder` at `url` until `stop()` (or the end of a
    with block); `served` lists the paths asked for, in order."""

    def __init__(self, folder):
        handler = functools.partial(_SiteHandler, directory=str(folder))
        self._httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self._httpd.served = []
        self.url = f"http://127.0.0.1:{self._httpd.server_port}/"
        self._thread = threading.Thread(target=self._httpd.serve_forever, daemon=True)
        self._thread.start()
        self._stopped = False

    @property
    def served(self):
        return self._httpd.served

    def stop(self):
        """Stops serving and closes the port: every later request fails."""
        if not self._stopped:
            self._stopped = True
            self._httpd.shutdown()
            self._httpd.server_close()
            self._thread.join()

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.stop()

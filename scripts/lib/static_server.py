#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves a folder on 127.0.0.1 as a plain static web host does: the right types (the
WebAssembly as application/wasm, so that a browser compiles it while it streams), gzip for
everything but images and fonts when the browser asks for it, and validators with
"Cache-Control: no-cache", so that a browser keeps every file but asks each visit whether it has
changed (a new upload then shows at once; an unchanged file costs a 304 without a body).
Usage: static_server.py FOLDER PORT"""

import gzip
import hashlib
import http.server
import os
import sys
from functools import partial

COMPRESSED = ('image/', 'font/')


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'   # keeps the connection for the page's several files
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        '.wasm': 'application/wasm',
        '.woff2': 'font/woff2',
        '.webmanifest': 'application/manifest+json',
        '.js': 'text/javascript; charset=utf-8',
        '.html': 'text/html; charset=utf-8',
        '.css': 'text/css; charset=utf-8',
        '.txt': 'text/plain; charset=utf-8',
    }

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        with open(path, 'rb') as f:
            body = f.read()
        kind = self.guess_type(path)
        zipped = ('gzip' in self.headers.get('Accept-Encoding', '')
                  and not kind.startswith(COMPRESSED))
        tag = '"%s%s"' % (hashlib.sha256(body).hexdigest()[:20], '-gz' if zipped else '')
        if tag in self.headers.get('If-None-Match', ''):
            self.send_response(304)
            self.send_header('ETag', tag)
            self.send_header('Cache-Control', 'no-cache')
            self.send_header('Content-Length', '0')
            self.end_headers()
            return None
        if zipped:
            body = gzip.compress(body, 9, mtime=0)
        self.send_response(200)
        self.send_header('Content-Type', kind)
        self.send_header('Content-Length', str(len(body)))
        self.send_header('ETag', tag)
        self.send_header('Cache-Control', 'no-cache')
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('X-Content-Type-Options', 'nosniff')
        if zipped:
            self.send_header('Content-Encoding', 'gzip')
        self.end_headers()
        return _Body(body)


class _Body:
    """What send_head hands to copyfile: the answer's bytes."""

    def __init__(self, data):
        self.data = data

    def read(self, *_):
        data, self.data = self.data, b''
        return data

    def close(self):
        pass


if __name__ == '__main__':
    folder, port = sys.argv[1], int(sys.argv[2])
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port),
                                             partial(Handler, directory=folder))
    server.serve_forever()

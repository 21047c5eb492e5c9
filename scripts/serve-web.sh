#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page and serves it on this computer only (127.0.0.1) until Ctrl+C; prints the
# address to open. The page is served from the unpacked zip as a web host would serve it
# (scripts/lib/static_server.py): gzip, the WebAssembly's own type, and validators with
# "Cache-Control: no-cache".
# Usage: scripts/serve-web.sh [PORT]   (default 8017)
set -euo pipefail
cd "$(dirname "$0")/.."

port=${1:-8017}
scripts/build-web.sh
source scripts/lib/build.sh
version=$(project_version)
site=build-web/site
rm -rf "$site"
mkdir -p "$site"
unzip -q "dist/plane-intersection-$version-web.zip" -d "$site"
folder=$site/plane-intersection-$version-web
echo "Serving $folder at http://127.0.0.1:$port/index.html (Ctrl+C ends)"
exec /usr/bin/python3 scripts/lib/static_server.py "$folder" "$port"

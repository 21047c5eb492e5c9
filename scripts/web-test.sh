#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page in Debian's chromium, headless, driven by puppeteer-core (tests/web): the page
# as the zip from scripts/build-web.sh holds it, against the pictures the Linux build draws;
# the core of that test in Firefox ESR and WebKitGTK beside Chromium (tests/web/engines_test.mjs,
# WebKitGTK's MiniBrowser on an Xvfb screen); then the web's own bars on it, axe-core's rules
# and Lighthouse's scores (tests/web/quality.mjs).
# Usage: scripts/web-test.sh REFERENCE-TOOL   (the Linux build's tools/reference_picture)
set -euo pipefail
cd "$(dirname "$0")/.."

reference_tool=$(realpath "$1")

scripts/install-deps.sh web
# The locked packages only (puppeteer-core, axe-core, Lighthouse); none fetches a browser, and
# puppeteer is told so all the same.
(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)

source scripts/lib/build.sh
version=$(project_version)
zip=dist/plane-intersection-$version-web.zip
[[ -f $zip ]] || { echo "No $zip: run scripts/build-web.sh first." >&2; exit 1; }
source scripts/lib/cleanup.sh
unpacked=$(mktemp -d)
on_exit rm -rf "$unpacked"
unzip -q "$zip" -d "$unpacked"
node tests/web/page_test.mjs "$unpacked/plane-intersection-$version-web" "$reference_tool"
# Room for a 768 × 1024 window at three times its size.
source scripts/lib/xvfb.sh
start_xvfb 3200x3200x24
on_exit stop_xvfb
node tests/web/engines_test.mjs "$unpacked/plane-intersection-$version-web" "$reference_tool" \
  chromium firefox webkit
node tests/web/quality.mjs "$unpacked/plane-intersection-$version-web"

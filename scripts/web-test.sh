#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page in Debian's chromium, headless, driven by puppeteer-core (tests/web): the page
# as the zip from scripts/build-web.sh holds it, against the pictures the Linux build draws;
# then the web's own bars on it, axe-core's rules and Lighthouse's scores (tests/web/quality.mjs).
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
node tests/web/quality.mjs "$unpacked/plane-intersection-$version-web"

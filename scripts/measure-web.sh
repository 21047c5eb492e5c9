#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the web page in headless chromium (tests/web/measure.mjs) and prints medians: a first
# visit's transfer, a warm reload's time to a usable window, a click's time to a new picture
# at pixel ratio 2, and a drag's frame there.
# A measurement, not a test: it fails only when it cannot measure.
# Usage: scripts/measure-web.sh [runs]   (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/lib/median.sh
source scripts/lib/cleanup.sh

scripts/build-web.sh >/dev/null
(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
runs=$(mktemp)
on_exit rm -f "$runs"
node tests/web/measure.mjs build-web/page "${1:-15}" >"$runs"
of() { awk -v what="$1" '$1 == what { print $2 }' "$runs" | median; }
echo "first visit transfer, gzip: $(of transfer) bytes (median of $(grep -c '^transfer' "$runs"); limit 120 KB with the working)"
echo "warm reload to a usable window: $(of reload) ms (median of $(grep -c '^reload' "$runs"); limit 50 ms)"
echo "  the same reload of the least page a service worker serves: $(of floor) ms (the browser's own share)"
echo "click to a new picture at pixel ratio 2: $(of click) ms (median of $(grep -c '^click' "$runs"); limit 2 ms)"
echo "a drag's frame at pixel ratio 2: $(of frame) ms (median of $(grep -c '^frame' "$runs"); limit 4 ms)"
echo "(load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg))"

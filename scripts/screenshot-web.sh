#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the web page in each of its layouts, for a person to look at: 1280 × 800,
# 1536 × 864 at 125 %, a 768 × 1024 tablet, 360 × 640 and 412 × 915 phones, a phone turned and
# 200 % zoom, each as the screen shows it and as the whole page (tests/web/layouts.mjs).
# Usage: scripts/screenshot-web.sh [OUTPUT-FOLDER]   (default build-web/layouts)
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-build-web/layouts}
scripts/build-web.sh >/dev/null
(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
node tests/web/layouts.mjs build-web/page "$out"
echo "Screenshots in $out"

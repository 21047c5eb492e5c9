#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the web page in headless chromium (tests/web/measure.mjs) and prints medians: a first
# visit's transfer, a warm reload's time to a usable window, a click's time to a new picture.
# A measurement, not a test: it fails only when it cannot measure.
# Usage: scripts/measure-web.sh [runs]   (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-web.sh >/dev/null
(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
node tests/web/measure.mjs build-web/page "${1:-15}"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program as a web page with emscripten.
# Usage: scripts/build-web.sh [--with-tests]
#   --with-tests  also builds the core test suite for node (build-web-tests)
set -euo pipefail
cd "$(dirname "$0")/.."

tests=OFF
[[ ${1:-} == --with-tests ]] && tests=ON

scripts/install-deps.sh web
source scripts/lib/emscripten.sh

if [[ $tests == ON ]]; then
  emscripten_configure build-web-tests -DCMAKE_BUILD_TYPE=Release -DPLANE_TESTS=ON
  cmake --build build-web-tests --target core_tests -j "$(nproc)"
fi

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs every test: once plainly, for Windows under Wine, for the browser under node
# and in a headless browser, once with AddressSanitizer and UndefinedBehaviorSanitizer, then
# fuzzes whole redraw cycles for a minute. Fails on the first failing test, sanitizer report or
# fuzzer finding.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test

source scripts/lib/build.sh
run_suite() {
  local dir=$1; shift
  configure_and_build "$dir" "" -DPLANE_WERROR=ON "$@"
  ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
}

export QT_QPA_PLATFORM=offscreen
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The Windows program, 32- and 64-bit: the core suite under Wine, then each window under Wine
# and Xvfb against the pictures the Linux build draws (build/tools/reference_picture).
scripts/build-windows.sh --with-tests
source scripts/lib/wine.sh
start_wine
for arch in i686 x86_64; do
  ctest --test-dir "build-windows-$arch" --output-on-failure
done
tests/gui/windows_window_test.sh build/tools/reference_picture build/tools/window-layout-table \
  build-windows-i686/app/win32/plane-intersection.exe \
  build-windows-x86_64/app/win32/plane-intersection.exe
# The installers: every carrier of the version agrees with the CMake project's and holds the
# licence's whole text, its source archive beside them; then each package installed, started,
# repaired, upgraded and removed under Wine.
scripts/check-versions.sh
scripts/check-licence.sh windows
scripts/windows-installer-test.sh build-windows-i686 build-windows-x86_64

# The browser build: the core suite under node, then the page in a headless chromium against
# the pictures the Linux build draws.
scripts/build-web.sh --with-tests
scripts/check-licence.sh web
ctest --test-dir build-web-tests --output-on-failure
scripts/web-test.sh build/tools/reference_picture

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DPLANE_SANITIZE=ON -DPLANE_BENCHMARKS=OFF

# The whole cycle under libFuzzer for about a minute; any finding fails.
scripts/fuzz.sh 60

echo "All tests passed, with and without sanitizers, and the fuzzer found nothing."

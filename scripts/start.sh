#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build
source scripts/lib/build.sh
configure_and_build build-release plane-intersection -DCMAKE_BUILD_TYPE=Release \
  -DPLANE_BENCHMARKS=OFF -DPLANE_TESTS=OFF
program=build-release/app/qt/plane-intersection

# Qt aborts with a long story when it finds no display; say it in one line instead.
wayland_socket() {
  local name=${WAYLAND_DISPLAY:-}
  [[ -n $name ]] || return 1
  [[ $name == /* ]] || name=${XDG_RUNTIME_DIR:-/nonexistent}/$name
  [[ -S $name ]]
}
if wayland_socket; then
  :
elif [[ -n ${DISPLAY:-} ]]; then
  xdpyinfo >/dev/null 2>&1 || {
    echo "The display $DISPLAY cannot be reached: the program is built ($program) but cannot open its window there." >&2
    exit 1; }
else
  echo "No display: the program is built ($program) but needs a desktop to open its window." >&2
  exit 1
fi
exec "$program"

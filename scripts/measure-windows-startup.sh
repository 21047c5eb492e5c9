#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures under Wine and Xvfb the time from starting each Windows build to its window on
# screen: once with Wine's server not yet running (as at a first start), then RUNS times with
# it running, and prints the median of those. Builds the programs first.
# Usage: scripts/measure-windows-startup.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}

scripts/build-windows.sh >/dev/null
scripts/install-deps.sh test

source scripts/lib/wine.sh
source scripts/lib/xvfb.sh

source scripts/lib/cleanup.sh
source scripts/lib/median.sh

on_exit stop_xvfb
on_exit stop_wine
on_exit stop_program

start_xvfb 1280x1024x24
start_wine

# Seconds from the start to the window on screen, polled every 10 ms.
time_to_window() {
  local started
  started=$(date +%s.%N)
  wine "$1" >/dev/null 2>&1 &
  program=$!
  local _
  for _ in $(seq 3000); do
    xdotool search --onlyvisible --name '^Form1$' >/dev/null 2>&1 && break
    sleep 0.01
  done
  awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.3f\n", b - a }'
  sleep 0.3
  xdotool key alt+F4
  wait "$program" || true
  program=
}

for arch in i686 x86_64; do
  exe=build-windows-$arch/app/win32/plane-intersection.exe
  wineserver -k 2>/dev/null || true
  timeout 60 wineserver -w || true
  cold=$(time_to_window "$exe")
  warm=()
  for _ in $(seq "$runs"); do warm+=("$(time_to_window "$exe")"); done
  median=$(printf '%s\n' "${warm[@]}" | median)
  echo "$arch ($(stat -c %s "$exe") bytes): window on screen after ${cold} s with Wine's server" \
    "starting, median ${median} s of $runs with it running"
done

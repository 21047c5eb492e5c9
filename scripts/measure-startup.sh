#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures, under Xvfb, the time from starting the program to its window being mapped on the
# screen, and its peak resident memory (/usr/bin/time -v), over several runs; and the same for
# a bare Qt window with no controls, the floor the toolkit sets. Prints medians.
# Usage: scripts/measure-startup.sh [runs]   (default 9)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}

scripts/install-deps.sh test

source scripts/lib/build.sh
source scripts/lib/cleanup.sh
source scripts/lib/median.sh
source scripts/lib/xvfb.sh
configure_and_build build-release "plane-intersection bare-qt-window" -DCMAKE_BUILD_TYPE=Release \
  -DPLANE_BENCHMARKS=OFF -DPLANE_TESTS=OFF >/dev/null

tmp=$(mktemp -d)
on_exit rm -rf "$tmp"
on_exit stop_xvfb
start_xvfb 1280x1024x24

# One run: prints "milliseconds kilobytes".
measure_once() {
  local program=$1
  : >"$tmp/xev.log"
  stdbuf -oL xev -root -event substructure >"$tmp/xev.log" 2>/dev/null &
  local xev=$!
  sleep 0.3  # let xev subscribe before the program starts
  local start end
  start=$(date +%s%N)
  /usr/bin/time -v -o "$tmp/time.log" "$program" >/dev/null 2>&1 &
  local pid=$!
  local deadline=$((SECONDS + 30))
  until grep -q '^MapNotify' "$tmp/xev.log"; do
    if ! kill -0 "$pid" 2>/dev/null || ((SECONDS > deadline)); then
      kill "$pid" "$xev" 2>/dev/null || true
      echo "$program showed no window (it ended, or 30 s passed)." >&2
      return 1
    fi
    sleep 0.001
  done
  end=$(date +%s%N)
  sleep 0.5  # let it paint and settle before the memory is read
  pkill -TERM -P "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  kill "$xev" 2>/dev/null || true
  wait "$xev" 2>/dev/null || true
  local kb
  kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$tmp/time.log")
  echo "$(( (end - start) / 1000000 )) $kb"
}

: >"$tmp/program" && : >"$tmp/floor"
for i in $(seq "$runs"); do
  # Alternate, so that a noisy moment of the machine hits both alike.
  measure_once build-release/app/qt/plane-intersection >>"$tmp/program"
  measure_once build-release/tools/bare-qt-window >>"$tmp/floor"
done

program_ms=$(cut -d' ' -f1 "$tmp/program" | median)
floor_ms=$(cut -d' ' -f1 "$tmp/floor" | median)
program_kb=$(cut -d' ' -f2 "$tmp/program" | median)
floor_kb=$(cut -d' ' -f2 "$tmp/floor" | median)
echo "runs: $runs each, alternating"
echo "plane-intersection: window visible after ${program_ms} ms (median), peak RSS $((program_kb / 1024)) MB (median)"
echo "bare Qt window:     window visible after ${floor_ms} ms (median), peak RSS $((floor_kb / 1024)) MB (median)"
awk -v p="$program_ms" -v f="$floor_ms" 'BEGIN {printf "ratio of start-up medians: %.2f\n", p / f}'
echo "all start-up times (ms):  program $(cut -d' ' -f1 "$tmp/program" | tr '\n' ' ')"
echo "                          floor   $(cut -d' ' -f1 "$tmp/floor" | tr '\n' ' ')"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's peak resident memory (/usr/bin/time -v) natively on Wayland (weston, headless,
# CPU renderer) under each way Qt's Wayland plugin can be told to leave the GPU stack alone,
# against the same program on X (Xvfb). For each: the median over several runs, whether Mesa
# or LLVM was loaded, whether Qt drew its title bar (its decoration plugin was loaded), and
# whether anything was printed on stderr.
# Usage: scripts/measure-wayland-memory.sh [runs]   (default 7)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}

scripts/install-deps.sh test

source scripts/lib/build.sh
source scripts/lib/cleanup.sh
source scripts/lib/median.sh
source scripts/lib/weston.sh
source scripts/lib/xvfb.sh
configure_and_build build-release "plane-intersection" -DCMAKE_BUILD_TYPE=Release \
  -DPLANE_BENCHMARKS=OFF -DPLANE_TESTS=OFF >/dev/null
executable=build-release/app/qt/plane-intersection

tmp=$(mktemp -d)
on_exit rm -rf "$tmp"
on_exit stop_weston
start_weston headless 1280 800
on_exit stop_xvfb
start_xvfb 1280x1024x24
x_display=$DISPLAY

# One run with the given environment: prints "kilobytes gpu-stack title-bar stderr-lines".
measure_once() {
  /usr/bin/time -v -o "$tmp/time.log" env "$@" "$executable" >/dev/null 2>"$tmp/stderr" &
  local runner=$! pid='' previous='' current _
  for _ in $(seq 100); do
    pid=$(pgrep -P "$runner" | head -n1 || true)
    [[ -n $pid ]] && break
    sleep 0.05
  done
  [[ -n $pid ]] || { echo "the program did not start" >&2; return 1; }
  # Shown and settled: the peak stays the same for a second.
  for _ in $(seq 30); do
    sleep 1
    current=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    [[ -n $current && $current == "$previous" ]] && break
    previous=$current
  done
  local gpu=no title=no
  grep -qE 'libLLVM|_dri\.so|libEGL_mesa' "/proc/$pid/maps" && gpu=yes
  grep -q 'libbradient' "/proc/$pid/maps" && title=yes
  kill "$pid"
  wait "$runner" 2>/dev/null || true
  echo "$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$tmp/time.log") $gpu $title" \
    "$(grep -vc 'terminated by signal' "$tmp/stderr" || true)"
}

wayland=(QT_QPA_PLATFORM=wayland DISPLAY=)
declare -A settings=(
  ["X11 (Xvfb)"]="QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY= DISPLAY=$x_display"
  ["Wayland, as it is"]="${wayland[*]}"
  ["Wayland, no client buffer integration"]="${wayland[*]} QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none"
  ["Wayland, Qt's title bar off"]="${wayland[*]} QT_WAYLAND_DISABLE_WINDOWDECORATION=1"
  ["Wayland, Mesa's softpipe instead of llvmpipe"]="${wayland[*]} GALLIUM_DRIVER=softpipe"
  ["Wayland, no EGL vendor"]="${wayland[*]} __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent"
)
names=("X11 (Xvfb)" "Wayland, as it is" "Wayland, no client buffer integration"
  "Wayland, Qt's title bar off" "Wayland, Mesa's softpipe instead of llvmpipe"
  "Wayland, no EGL vendor")
for name in "${names[@]}"; do : >"$tmp/${name//[^A-Za-z]/_}"; done
for _ in $(seq "$runs"); do
  # Round-robin, so that a noisy moment of the machine hits every setting alike.
  for name in "${names[@]}"; do
    # shellcheck disable=SC2086  # the settings are words without spaces
    measure_once ${settings[$name]} >>"$tmp/${name//[^A-Za-z]/_}"
  done
done

echo "runs: $runs each; peak RSS median (MB) | Mesa or LLVM loaded | Qt's title bar | stderr lines"
for name in "${names[@]}"; do
  results=$tmp/${name//[^A-Za-z]/_}
  kb=$(cut -d' ' -f1 "$results" | median)
  printf '%-46s %6.1f  | %-3s | %-3s | %s\n' "$name" "$(awk -v k="$kb" 'BEGIN { print k / 1024 }')" \
    "$(cut -d' ' -f2 "$results" | sort -u | paste -sd/)" \
    "$(cut -d' ' -f3 "$results" | sort -u | paste -sd/)" "$(cut -d' ' -f4 "$results" | sort -u | paste -sd/)"
done

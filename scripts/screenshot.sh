#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program, starts it under Xvfb, types a scene into the eighteen fields, presses
# "Izriši presek ravnin" and saves the window as docs/screenshot.png.
# Usage: scripts/screenshot.sh [output.png [eighteen numbers]]
#   the numbers: X Y Z of T1, T2, T3 of plane 1, then of plane 2 (default: the scene below)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
shift || true
if [[ $# -gt 0 ]]; then
  [[ $# -eq 18 ]] || { echo "Give all eighteen coordinates." >&2; exit 1; }
  scene=("$@")
else
  source scripts/lib/demo-scene.sh
  scene=("${demo_scene[@]}")
fi

scripts/install-deps.sh test
source scripts/lib/build.sh
source scripts/lib/cleanup.sh
source scripts/lib/layout.sh
source scripts/lib/xvfb.sh

build="build-pkg"
configure_and_build "$build" "plane-intersection window-layout-table" \
  -DCMAKE_BUILD_TYPE=Release -DPLANE_TESTS=OFF -DPLANE_BENCHMARKS=OFF
load_layout "$build/tools/window-layout-table"

on_exit stop_xvfb
start_xvfb 1366x1024x24  # the whole window with its working
on_exit stop_program

# Without a window manager the window sits at its designed place, its client area as the
# layout table has it; the clicks below go to places of the client area, so a window of
# another size would be typed into at the wrong places.
"$build"/app/qt/plane-intersection &
program=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --class plane-intersection | head -n1) ||
  { echo "No window within 20 s." >&2; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r client_width client_height < <(client_size 1)
# shellcheck disable=SC2153  # WIDTH and HEIGHT come from xdotool's --shell output
[[ $WIDTH -eq $client_width && $HEIGHT -eq $client_height ]] || {
  echo "The window's client area is ${WIDTH}x${HEIGHT}, not ${client_width}x${client_height}." >&2
  exit 1; }
left=$X top=$Y
click() {
  local x y
  read -r x y < <(centre "$1")
  xdotool mousemove $((left + x)) $((top + y)) click 1
  sleep 0.05
}

i=0
for field in Edit7 Edit9 Edit10 Edit11 Edit12 Edit13 Edit14 Edit15 Edit16 \
             Edit17 Edit18 Edit19 Edit20 Edit21 Edit22 Edit23 Edit24 Edit25; do
  click "$field"
  xdotool key ctrl+a BackSpace type --delay 20 -- "${scene[i]}"
  i=$((i + 1))
done
click Button1                              # Izriši presek ravnin
xdotool mousemove $((left + client_width / 2)) $((top + client_height + 100))  # off the window
sleep 1
kill -0 "$program" || { echo "The program ended." >&2; exit 1; }

mkdir -p "$(dirname "$out")"
shot=$(mktemp --suffix=.png)
import -window root "$shot"
convert "$shot" -crop "${client_width}x${client_height}+$left+$top" +repage -strip "$out"
rm -f "$shot"

# The drawing area must hold the line (red) and both patches (blue, purple).
read -r _ _ image_width image_height <<<"${layout_rect[Image1]}"
colours=$(convert "$out" -crop "${image_width}x${image_height}+0+0" +repage -format %c histogram:info:)
for colour in FF0000:red 0000FF:blue 800080:purple; do
  pixels=$(grep -i "#${colour%%:*}" <<<"$colours" | awk -F: '{print $1 + 0}' | head -n1 || true)
  [[ ${pixels:-0} -ge 100 ]] || { echo "Hardly any ${colour#*:} in the picture: the scene is not drawn, or not all of it is in view." >&2; exit 1; }
done
echo "Saved $out"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program, starts the 32-bit one under Wine and Xvfb, types a scene into the
# eighteen fields, presses "Izriši presek ravnin" and saves the window, with the frame and
# title bar that Wine draws as Windows does, as docs/screenshot-windows.png.
# Usage: scripts/screenshot-windows.sh [output.png]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot-windows.png}

scripts/build-windows.sh
scripts/install-deps.sh test
exe=build-windows-i686/app/win32/plane-intersection.exe

source scripts/lib/wine.sh
source scripts/lib/xvfb.sh

source scripts/lib/cleanup.sh
source scripts/lib/demo-scene.sh

work=$(mktemp -d)
on_exit rm -rf "$work"
on_exit stop_xvfb
on_exit stop_wine
on_exit stop_program

start_xvfb 1366x1024x24  # the whole window with its working

# A prefix of its own: here Wine draws the window's frame itself, which the tests do not want.
export WINEPREFIX=$PWD/build-wine/screenshot-prefix
start_wine
# Windows' own fonts, as Wine's package ships them: "MS Sans Serif", and Marlett for the
# title bar's buttons. This Wine does not look for them where Debian puts them.
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
timeout 60 wineserver -w || true

wine "$exe" >/dev/null 2>&1 &
program=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Form1$' | head -n1)
sleep 1
# The focus starts in the first field; Tab walks the fields, and Enter in the last one draws.
for i in "${!demo_scene[@]}"; do
  (( i == 0 )) || xdotool key Tab
  xdotool type --delay 25 -- "${demo_scene[i]}"
done
xdotool key Return
xdotool mousemove 1200 1000
sleep 1

eval "$(xdotool getwindowgeometry --shell "$window")"
mkdir -p "$(dirname "$out")"
import -window root "$work/screen.png"
convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage -strip "$out"
echo "Saved $out (${WIDTH}x${HEIGHT})"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on its own Xvfb server, run from where it was built and with no icon theme
# to fall back on, and checks that its window carries the program's icon in _NET_WM_ICON, the
# property task bars and window switchers read: a 48x48 image equal to the program's 48x48 PNG
# (the same transparency everywhere, the same colour wherever the icon is opaque), and a larger
# one beside it.
# Usage: window_icon_test.sh PROGRAM ICON_48x48.png
set -euo pipefail
executable=$1
png=$2
for tool in Xvfb:xvfb xprop:x11-utils xdotool:xdotool convert:imagemagick; do
  command -v "${tool%%:*}" >/dev/null || { echo "Needs ${tool%%:*} (Debian package ${tool#*:})" >&2; exit 1; }
done

lib=$(dirname "$0")/../../scripts/lib
# shellcheck source=scripts/lib/cleanup.sh
source "$lib/cleanup.sh"
# shellcheck source=scripts/lib/xvfb.sh
source "$lib/xvfb.sh"
tmp=$(mktemp -d)
on_exit rm -rf "$tmp"
on_exit stop_xvfb
start_xvfb 1280x1024x24
on_exit stop_program

mkdir "$tmp/data"
QT_QPA_PLATFORM=xcb XDG_DATA_DIRS=$tmp/data XDG_DATA_HOME=$tmp/data "$executable" >"$tmp/program.log" 2>&1 &
program=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$program" 2>/dev/null | head -n1 || true)
[[ -n $window ]] || { echo "No window appeared within 30 s:" >&2; cat "$tmp/program.log" >&2; exit 1; }

# The property as numbers: width, height, then width*height ARGB pixels, for each image.
property=$(timeout 10 xprop -id "$window" -notype 32c _NET_WM_ICON)
[[ $property == "_NET_WM_ICON = "* ]] || { echo "The window has no icon: $property" >&2; exit 1; }
tr -d ' ' <<<"${property#*= }" | tr ',' '\n' >"$tmp/icon"
# The PNG's pixels in the same order and form: alpha, red, green, blue in one number.
convert "$png" -depth 8 rgba:- | od -An -v -tu1 |
  awk '{ for (i = 1; i <= NF; i++) b[n++] = $i }
       END { for (p = 0; p < n; p += 4)
               printf "%.0f\n", ((b[p + 3] * 256 + b[p]) * 256 + b[p + 1]) * 256 + b[p + 2] }' \
  >"$tmp/expected"

awk -v expected="$tmp/expected" '
  BEGIN { while ((getline line < expected) > 0) want[count++] = line }
  function alpha(v) { return int(v / 16777216) }
  { value[n++] = $1 }
  END {
    for (at = 0; at + 1 < n; at += 2 + w * h) {
      w = value[at]; h = value[at + 1]
      sizes = sizes " " w "x" h
      if (w == 48 && h == 48) {
        found48 = 1
        for (i = 0; i < count; i++) {
          got = value[at + 2 + i]
          if (alpha(got) != alpha(want[i]) || (alpha(want[i]) == 255 && got != want[i])) {
            printf "pixel %d,%d is %s, the icon has %s\n", i % 48, int(i / 48), got, want[i]
            bad = 1
            break
          }
        }
      }
      if (w > 48) larger = 1
    }
    if (!found48 || !larger) { print "icon sizes:" sizes "; expected 48x48 and a larger one"; bad = 1 }
    exit bad
  }' "$tmp/icon" >&2 || { echo "The window's icon is not the program's icon." >&2; exit 1; }
echo "The window carries the program's icon, at 48x48 and larger."

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Qt program natively on Wayland: weston with its X11 back end inside Xvfb, so that
# xdotool's keys reach the program as a user's would and the screen can be read. The demo
# scene typed into the fields and drawn gives the picture the program's own drawing makes
# (tools/reference_picture), pixel for pixel, somewhere on the screen (the compositor places
# the window); a field that is not a number gives a message box that is the main window's
# child (xdg_toplevel.set_parent), carries the program's name and closes with Enter, the
# picture staying; nothing but the protocol log is printed on stderr. Then at 150 % on the
# 1366 × 800 output, where the window at that scale would be larger than the output: the whole
# window (its title bar included) lies on the output, and its picture is the reference drawn at
# a smaller scale, lines crisp.
# Usage: wayland_window_test.sh PROGRAM REFERENCE-TOOL FIND-PICTURE-TOOL
set -euo pipefail
[[ $# -eq 3 ]] || { echo "usage: $0 PROGRAM REFERENCE-TOOL FIND-PICTURE-TOOL" >&2; exit 2; }
executable=$(realpath "$1") reference_tool=$(realpath "$2") find_tool=$(realpath "$3")
cd "$(dirname "$0")/../.."

for tool in Xvfb weston xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh test)" >&2; exit 1; }
done
[[ -e $(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)/platforms/libqwayland-generic.so ]] ||
  { echo "missing Qt's Wayland plugin (scripts/install-deps.sh test)" >&2; exit 1; }

source scripts/lib/cleanup.sh
source scripts/lib/demo-scene.sh
source scripts/lib/weston.sh
source scripts/lib/xvfb.sh

work=$(mktemp -d)
on_exit rm -rf "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

# As wide as a school laptop's screen, which the whole window fits at 100 %.
width=1366 height=800
on_exit stop_xvfb
start_xvfb ${width}x${height}x24
on_exit stop_weston
start_weston x11 "$width" "$height"
on_exit stop_program
# The keyboard goes to the window under the pointer: weston's output.
xdotool mousemove $((width - 2)) $((height - 2))

keys() { xdotool key --delay 30 "$@"; sleep 0.2; }
# The drawing area's reference, and where it lies on the screen: "X Y", or nothing.
find_on_screen() {
  import -window root "$work/screen.png"
  convert "$work/screen.png" "$work/screen.ppm"
  "$find_tool" "$work/screen.ppm" "$1" || true
}
# Waits up to ten seconds (a busy machine paints late) for the picture on the screen.
wait_for_picture() {
  local place=''
  for _ in $(seq 20); do
    sleep 0.5
    kill -0 "$program" 2>/dev/null || { cat "$work/stderr" >&2; fail "the program ended"; }
    place=$(find_on_screen "$1")
    [[ -z $place ]] || break
  done
  echo "$place"
}

scene=("${demo_scene[@]}")
"$reference_tool" "$work/reference.ppm" "${scene[@]}" 1 2>/dev/null

# The protocol log (WAYLAND_DEBUG) goes to stderr with the program's own messages.
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client DISPLAY= LANG=C.UTF-8 "$executable" \
  >"$work/stdout" 2>"$work/stderr" &
program=$!
for _ in $(seq 100); do
  grep -q 'xdg_toplevel@[0-9]*\.set_title' "$work/stderr" && break
  sleep 0.1
done
main_toplevel=$(grep -o 'xdg_toplevel@[0-9]*\.set_title' "$work/stderr" | head -n1 | cut -d. -f1)
[[ -n $main_toplevel ]] || { cat "$work/stderr" >&2; fail "no window on Wayland"; }
grep -q 'xdg_toplevel@[0-9]*\.set_app_id("plane-intersection")' "$work/stderr" ||
  fail "the window's app id is not plane-intersection"
sleep 1  # shown and given the keyboard by the compositor

# The focus is in the first field: the scene, Tab from field to field, Enter in the last draws;
# then Tab on to the working's box, so that the compositor's keyboard for a field leaves the
# picture.
type_scene() {
  local i
  for i in "${!scene[@]}"; do
    (( i == 0 )) || keys Tab
    xdotool type --delay 25 -- "${scene[i]}"
  done
  keys Return Tab
}
type_scene
place=$(wait_for_picture "$work/reference.ppm")
if [[ -z $place ]]; then
  [[ -z ${KEEP_SHOTS:-} ]] || cp "$work/screen.png" "$KEEP_SHOTS/wayland-window.png"
  fail "the demo scene's picture is nowhere on the screen as the reference draws it"
fi
echo "the demo scene drawn equal to the reference, at $place on the screen"

# Back from the working's box to the last field (its text selected), a letter instead of its
# number, draw: a message box, the main window's child.
keys shift+Tab
xdotool type -- "x"
keys Return
box=''
for _ in $(seq 50); do
  box=$(grep -o 'xdg_toplevel@[0-9]*\.set_title("Presek ravnin")' "$work/stderr" | tail -n1 |
    cut -d. -f1)
  [[ -z $box || $box == "$main_toplevel" ]] || break
  box=''
  sleep 0.1
done
[[ -n $box ]] || fail "no message box titled with the program's name"
grep -q "$box\.set_parent($main_toplevel)" "$work/stderr" ||
  fail "the message box is not the main window's child"
echo "the message box is the main window's child, titled with the program's name"
keys Return
for _ in $(seq 50); do
  grep -q "$box\.destroy()" "$work/stderr" && break
  sleep 0.1
done
grep -q "$box\.destroy()" "$work/stderr" || fail "Enter did not close the message box"
keys Tab  # off the field that waits, and its keyboard off the picture
[[ -n $(wait_for_picture "$work/reference.ppm") ]] || fail "the picture did not stay"

kill "$program"
wait "$program" 2>/dev/null || true
program=
# Every line a client's protocol log writes starts with its time in brackets.
if grep -v '^\[ *[0-9.]*\]' "$work/stderr" >"$work/printed"; then
  cat "$work/printed" >&2
  fail "the program printed on stderr"
fi

# 150 %: 1296 × 1.5 is more than 1366, and 513 × 1.5 with a title bar more than 800.
QT_QPA_PLATFORM=wayland QT_SCALE_FACTOR=1.5 WAYLAND_DEBUG=client DISPLAY= LANG=C.UTF-8 \
  "$executable" >"$work/stdout" 2>"$work/stderr" &
program=$!
for _ in $(seq 100); do
  grep -q 'set_window_geometry' "$work/stderr" && break
  sleep 0.1
done
sleep 1
type_scene
sleep 1
# The main window's surface, and the last size it gave the compositor (title bar included), in
# the output's pixels (the output itself has scale 1; the 150 % is the program's).
surface=$(grep -o 'xdg_surface@[0-9]*\.get_toplevel' "$work/stderr" | head -n1 | cut -d. -f1)
read -r window_width window_height < <(grep -o "$surface\.set_window_geometry([^)]*)" "$work/stderr" |
  tail -n1 | sed 's/.*(\(.*\))/\1/' | awk -F', *' '{ print $3, $4 }')
[[ -n $window_width ]] || fail "the window gave the compositor no size"
awk -v w="$window_width" -v h="$window_height" -v W="$width" -v H="$height" \
  'BEGIN { exit !(w <= W && h <= H) }' ||
  fail "the window, $window_width x $window_height, is larger than the output"
# The picture at the scale the window chose: whole pixels per inch below 144.
fitted=''
for _ in $(seq 10); do
  import -window root "$work/screen.png"
  convert "$work/screen.png" "$work/screen.ppm"
  for ((dpi = 143; dpi >= 96; dpi--)); do
    "$reference_tool" --scale "$(awk -v d=$dpi 'BEGIN { printf "%.17g", d / 96 }')" \
      "$work/fitted.ppm" "${scene[@]}" 1 2>/dev/null
    if "$find_tool" "$work/screen.ppm" "$work/fitted.ppm" >/dev/null; then fitted=$dpi; break; fi
  done
  [[ -z $fitted ]] || break
  sleep 0.5
done
[[ -n $fitted ]] || fail "at 150 % the picture is the reference at no smaller scale"
echo "at 150 %: the window ($window_width x $window_height) lies on the output, laid out at $fitted pixels per inch, its picture equal to the reference at that scale"
kill "$program"
wait "$program" 2>/dev/null || true
program=
echo "Wayland window test passed."

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window on a real X server with a window manager, on a 1366 × 768 screen enlarged by
# 1.25, 1.5 and 2: the whole window, frame included, lies on the screen; where it fits at the
# screen's scale it opens at that scale, otherwise at a smaller one (still 1 or more); the
# focus is in the first field so that the scene is typed at once, Tab leads from field to field
# and Enter in the last one draws, and the red line of the picture on screen is evenly thick at
# the window's scale.
# Usage: x_window_test.sh program line_thickness window-layout-table
set -euo pipefail
executable=$1
measure=$2
layout_tool=$3
screen_width=1366 screen_height=768

for tool in Xvfb openbox xdotool xprop xwininfo import convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh test)" >&2; exit 1; }
done

lib=$(dirname "$0")/../../scripts/lib
# shellcheck source=scripts/lib/cleanup.sh
source "$lib/cleanup.sh"
# shellcheck source=scripts/lib/demo-scene.sh
source "$lib/demo-scene.sh"
# shellcheck source=scripts/lib/layout.sh
source "$lib/layout.sh"
# shellcheck source=scripts/lib/xvfb.sh
source "$lib/xvfb.sh"
load_layout "$layout_tool"
read -r _ _ image_width image_height <<<"${layout_rect[Image1]}"
read -r client_width client_height <<<"${layout_rect[Form]}"
work=$(mktemp -d)
on_exit rm -rf "$work"
wm=''
# shellcheck disable=SC2317  # run at exit
stop_wm() { [[ -z $wm ]] || kill "$wm" 2>/dev/null || true; }

on_exit stop_xvfb
start_xvfb ${screen_width}x${screen_height}x24
on_exit stop_wm
on_exit stop_program
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export LANG=C.UTF-8

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
timeout 20 bash -c 'until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do sleep 0.1; done' \
  || { echo "openbox did not start" >&2; exit 1; }

scene=("${demo_scene[@]}")

failed=0
for scale in 1.25 1.5 2; do
  QT_SCALE_FACTOR=$scale "$executable" >"$work/program.log" 2>&1 &
  program=$!
  # A search gives up at the first window that goes while it looks (the last scale's program
  # closing, a window the toolkit makes and drops at start): look again until one is found.
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --class plane-intersection 2>/dev/null | head -n1 || true)
    [[ -n $window ]] && break
    sleep 0.2
  done
  [[ -n $window ]] || { echo "no window at scale $scale" >&2; cat "$work/program.log" >&2; exit 1; }
  # The window manager has framed the window once it states the frame's extents.
  timeout 10 bash -c "until xprop -id $window _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; do sleep 0.1; done"
  # The program places the window again once the real frame is known: wait until it stays put.
  previous=''
  for _ in $(seq 30); do
    current=$(xwininfo -id "$window" | awk '/Absolute upper-left/ { printf "%s ", $NF }')
    [[ $current == "$previous" ]] && break
    previous=$current
    sleep 0.3
  done
  # The client area's place as the X server has it (xdotool's counts the frame in oddly).
  info=$(xwininfo -id "$window")
  X=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
  WIDTH=$(awk '/^ *Width:/ { print $NF }' <<<"$info")
  HEIGHT=$(awk '/^ *Height:/ { print $NF }' <<<"$info")
  IFS=', ' read -r frame_left frame_right frame_top frame_bottom \
    < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //')
  left=$((X - frame_left)) top=$((Y - frame_top))
  right=$((X + WIDTH + frame_right)) bottom=$((Y + HEIGHT + frame_bottom))
  echo "scale $scale: frame ${left},${top} to ${right},${bottom} on ${screen_width}x${screen_height}"
  # The toolkit places windows in whole units of the enlarged screen: a pixel or two either way.
  slack=2
  if (( left < 0 || top < 0 || right > screen_width + slack || bottom > screen_height + slack )); then
    echo "  the window does not lie whole on the screen" >&2; failed=1
  fi
  # The window's scale, from its client width; at the screen's own scale, would it have fitted?
  window_scale=$(awk -v w="$WIDTH" -v c="$client_width" 'BEGIN { print w / c }')
  fitted_at_screen_scale=$(awk -v s="$scale" -v cw="$client_width" -v ch="$client_height" \
    -v fw=$((frame_left + frame_right)) -v fh=$((frame_top + frame_bottom)) \
    -v W=$screen_width -v H=$screen_height \
    'BEGIN { print (cw * s + fw <= W && ch * s + fh <= H) ? 1 : 0 }')
  echo "  window scale $window_scale (client ${WIDTH}x${HEIGHT})"
  if (( fitted_at_screen_scale )); then
    awk -v w="$window_scale" -v s="$scale" 'BEGIN { exit !(w - s < 0.002 && s - w < 0.002) }' ||
      { echo "  the window fits at the screen's scale but was laid out at another" >&2; failed=1; }
  else
    awk -v w="$window_scale" -v s="$scale" 'BEGIN { exit !(w < s && w >= 0.998) }' ||
      { echo "  the window does not fit at the screen's scale but kept it" >&2; failed=1; }
  fi

  # Type the scene straight away, Tab from field to field, and Enter in the last one draws.
  timeout 10 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  for i in "${!scene[@]}"; do
    (( i == 0 )) || xdotool key Tab
    xdotool type --delay 5 -- "${scene[i]}"
  done
  xdotool key Return

  shot="$work/shot-$scale.png"
  area_width=$(awk -v s="$window_scale" -v w="$image_width" 'BEGIN { v = w * s; print (v == int(v)) ? v : int(v) + 1 }')
  area_height=$(awk -v s="$window_scale" -v h="$image_height" 'BEGIN { v = h * s; print (v == int(v)) ? v : int(v) + 1 }')
  visible_width=$(( area_width < screen_width - X ? area_width : screen_width - X ))
  visible_height=$(( area_height < screen_height - Y ? area_height : screen_height - Y ))
  thickness=$(awk -v s="$window_scale" 'BEGIN { t = int(s + 0.5); print t < 1 ? 1 : t }')
  # On a busy machine the picture may reach the screen late: look again for up to ten seconds.
  even=''
  for _ in $(seq 20); do
    sleep 0.5
    kill -0 "$program" || { echo "the program ended" >&2; cat "$work/program.log" >&2; exit 1; }
    import -window root "$shot"
    convert "$shot" -crop "${visible_width}x${visible_height}+${X}+${Y}" +repage "$work/area.png"
    if "$measure" "$work/area.png" FF0000 "$thickness" >"$work/measured" 2>&1; then
      even=1
      break
    fi
  done
  echo "  red line, screen pixels across it (expected $thickness): $(cat "$work/measured")"
  [[ -n $even ]] || { echo "  uneven or missing line" >&2; failed=1; }
  [[ -z ${KEEP_SHOTS:-} ]] || cp "$shot" "$KEEP_SHOTS/x-window-$scale.png"

  kill "$program"
  wait "$program" 2>/dev/null || true
  program=
done
exit $failed

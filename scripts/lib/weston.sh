# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Runs a weston compositor of its own, with the CPU renderer, for a Wayland client to run on
# natively. Source this file, then:
#   start_weston headless|x11 WIDTH HEIGHT
#       headless: an output in memory only; x11: an output that is a window on $DISPLAY (an
#       Xvfb), where xdotool's keyboard and mouse reach the Wayland clients and `import`
#       sees them. Exports XDG_RUNTIME_DIR (a fresh private folder) and WAYLAND_DISPLAY, sets
#       WESTON_PID; fails after 20 s without a compositor.
#   stop_weston
# Needs weston.

start_weston() {
  local backend=$1 width=$2 height=$3
  WESTON_DIR=$(mktemp -d)
  chmod 700 "$WESTON_DIR"
  export XDG_RUNTIME_DIR=$WESTON_DIR
  export WAYLAND_DISPLAY=wayland-test
  # No idle timeout: the screen stays on however long a test waits.
  weston --backend="$backend-backend.so" --use-pixman --width="$width" --height="$height" \
    --socket="$WAYLAND_DISPLAY" --idle-time=0 --no-config >"$WESTON_DIR/log" 2>&1 &
  WESTON_PID=$!
  local _
  for _ in $(seq 200); do
    [[ -S $WESTON_DIR/$WAYLAND_DISPLAY ]] && grep -q 'launching.*desktop-shell' "$WESTON_DIR/log" &&
      return 0
    kill -0 "$WESTON_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "weston did not start:" >&2
  cat "$WESTON_DIR/log" >&2
  stop_weston
  return 1
}

stop_weston() {
  if [[ -n ${WESTON_PID:-} ]]; then
    kill "$WESTON_PID" 2>/dev/null || true
    wait "$WESTON_PID" 2>/dev/null || true
    WESTON_PID=
  fi
  [[ -z ${WESTON_DIR:-} ]] || rm -rf "$WESTON_DIR"
  WESTON_DIR=
}

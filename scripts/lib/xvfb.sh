# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Starts an Xvfb on a display number it picks itself, so that it never types into another
# server that happens to hold a number we chose. Source this file, then:
#   start_xvfb [WxHxD]     exports DISPLAY, sets XVFB_PID; fails after 10 s without a server
#   stop_xvfb
# Needs Xvfb (package xvfb).

start_xvfb() {
  local geometry=${1:-1280x1024x24}
  XVFB_DIR=$(mktemp -d)
  # Xvfb writes the number it bound to this descriptor once it accepts connections.
  Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp 3>"$XVFB_DIR/display" \
    >"$XVFB_DIR/log" 2>&1 &
  XVFB_PID=$!
  local _
  for _ in $(seq 100); do
    [[ $(wc -l <"$XVFB_DIR/display") -ge 1 ]] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  local number
  number=$(head -n1 "$XVFB_DIR/display")
  if [[ ! $number =~ ^[0-9]+$ ]] || ! kill -0 "$XVFB_PID" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$XVFB_DIR/log" >&2
    stop_xvfb
    return 1
  fi
  export DISPLAY=:$number
}

stop_xvfb() {
  if [[ -n ${XVFB_PID:-} ]]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  fi
  [[ -z ${XVFB_DIR:-} ]] || rm -rf "$XVFB_DIR"
  XVFB_DIR=
}

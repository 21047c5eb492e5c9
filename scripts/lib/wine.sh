# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Runs the Windows programs under Wine in a prefix of the project's own, set up once, with no
# offer to download Mono or Gecko (the program needs neither) and no debugging chatter.
# Source this file, then:
#   start_wine   exports WINEPREFIX ($WINEPREFIX if set, else build-wine/prefix) and sets the
#                prefix up if it is new; fails after 5 minutes
#   stop_wine            ends the prefix's Wine server and every program it runs
# Needs wine (and wine32 for 32-bit programs).

start_wine() {
  export WINEPREFIX=${WINEPREFIX:-$PWD/build-wine/prefix}
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir -p "$WINEPREFIX"
  timeout 300 wineboot -i >/dev/null 2>&1 || {
    echo "Wine could not set up $WINEPREFIX" >&2; return 1; }
  timeout 60 wineserver -w || true
}

stop_wine() {
  [[ -z ${WINEPREFIX:-} ]] || wineserver -k 2>/dev/null || true
}

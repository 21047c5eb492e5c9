# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Where the window's components are, from the layout table itself (tools/window-layout-table),
# so that the scripts that click into the window never copy its numbers. Source this file,
# then:
#   load_layout TOOL       reads the table that TOOL prints
#   centre NAME [SCALE]    prints "X Y", the middle of the component in the client area, at the
#                          screen's scale (1 if not given), rounded as the window rounds places
#   client_size [SCALE]    prints "WIDTH HEIGHT" of the client area at that scale

declare -gA layout_rect=()

load_layout() {
  local name left top width height
  while read -r name left top width height; do
    layout_rect[$name]="$left $top $width $height"
  done < <("$1")
  [[ -n ${layout_rect[Form]:-} ]] || { echo "No layout table from $1" >&2; return 1; }
}

centre() {
  local rect=${layout_rect[$1]:-}
  [[ -n $rect ]] || { echo "No component $1 in the layout table" >&2; return 1; }
  awk -v s="${2:-1}" '{ printf "%d %d\n", int(($1 + $3 / 2) * s + 0.5), int(($2 + $4 / 2) * s + 0.5) }' <<<"$rect"
}

client_size() {
  awk -v s="${1:-1}" '{ printf "%d %d\n", int($1 * s + 0.5), int($2 * s + 0.5) }' <<<"${layout_rect[Form]}"
}

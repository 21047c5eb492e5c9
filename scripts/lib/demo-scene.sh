# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The scene the screenshots and window tests type: two planes whose patches, in the first
# view, lie well apart from each other and from the axes, with the whole line across the
# picture. Source this file for the array demo_scene: X Y Z of T1, T2, T3 of plane 1, then of
# plane 2, in the fields' reading order.

# shellcheck disable=SC2034  # used by the scripts that source this file
demo_scene=(-5 -2 -1   -1 0 0   0 2 -2
             1 -1 -2    3 0 2   0 0 -4)

# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Source this file, then:
#   median   reads numbers, one a line, and prints their median: the middle one of an odd
#            count, the mean of the two middle ones of an even count; nothing for none.

median() {
  sort -g | awk '{ v[NR] = $1 }
    END { if (NR == 0) exit; if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seed corpus of the redraw fuzzer into fuzz/corpus/ (byte format: fuzz_cycles.h).
set -euo pipefail
cd "$(dirname "$0")"
out=corpus
rm -rf "$out"
mkdir -p "$out"

# Planes as three points, nine texts each.
x0="0 0 0  0 1 0  0 0 1"
x0spread="0 0 0  0 2 0  0 0 2"
y0="0 0 0  0 0 1  1 0 0"
x300="300 0 0  300 1 0  300 0 1"
y400="0 400 0  0 400 1  1 400 0"
zy100="0 0 100  1 0 100  0 1 101"
x1="1 0 0  1 1 0  1 0 1"
z0="0 0 0  1 0 0  0 1 0"
z1="0 0 1  1 0 1  0 1 1"
z5="0 0 5  1 0 5  0 1 5"
collinear="0 0 0  1 1 1  2 2 2"
zero="0 0 0  0 0 0  0 0 0"
# x = 0 and y = 0 with normals 12 long: the whole picture lies on the area.
x0small="0 0 0  0 12 0  0 0 1"
y0small="0 0 0  0 0 12  1 0 0"
# y = 0 with a normal 1e-15 long: from straight above its patch is beyond every pixel.
y0far="0 0 0  0 0 1e-15  1 0 0"
# x = 1e308: the scene overflows after its first two points are written.
x1e308="1e308 0 0  1e308 1 0  1e308 0 1"

# Actions (fuzz_cycles.h): step buttons by ViewStep number, and three more.
AlfaUp=0 AlfaDown=1 BetaUp=2 BetaDown=3 ZoomUp=4 ZoomDown=5
ShiftXUp=6 ShiftXDown=7 ShiftYUp=8 ShiftYDown=9 DistanceUp=10 DistanceDown=11
draw=draw

byte() { printf "\\x$(printf '%02x' "$1")"; }

repeat() {  # repeat N ACTION
  local i
  for ((i = 0; i < $1; i++)); do printf '%s ' "$2"; done
}

# typing FIRST "TEXTS": actions that type the texts into the fields from FIRST (0 … 17) on.
typing() {
  local field=$1 text
  for text in $2; do printf 'type:%s:%s ' "$field" "$text"; field=$((field + 1)); done
}

# Writes the bytes of one action: a step number, draw, type:FIELD:TEXT or size:WIDTH:HEIGHT.
action() {
  case $1 in
    draw) byte 12 ;;
    type:*) local rest=${1#type:}; byte 13; byte "${rest%%:*}"; printf '%s\n' "${rest#*:}" ;;
    size:*) local rest=${1#size:}; byte 14; byte $((${rest%%:*} / 4)); byte $((${rest#*:} / 4)) ;;
    *) byte "$1" ;;
  esac
}

# seed NAME SEPARATOR "EIGHTEEN TEXTS" [ACTION …]; texts are split on blanks.
seed() {
  local name=$1 separator=$2 texts=$3
  shift 3
  read -r -d "" -a fields <<<"$texts" || true  # blanks and line ends alike
  [[ ${#fields[@]} -eq 18 ]] || { echo "$name: ${#fields[@]} texts" >&2; exit 1; }
  {
    printf '%s\n' "$separator"
    printf '%s\n' "${fields[@]}"
    local a
    for a in "$@"; do action "$a"; done
  } >"$out/$name"
}

# seed_raw NAME: the bytes come from stdin, for texts with blanks or other odd bytes.
seed_raw() { cat >"$out/$1"; }

# seed_numbers NAME SEPARATOR "EIGHTEEN NUMBERS" [ACTION …]: the number mode, each number
# (Perl's reading of it: decimals, inf, nan) as its eight bytes, least significant first.
seed_numbers() {
  local name=$1 separator=$2 numbers=$3
  shift 3
  read -r -d "" -a fields <<<"$numbers" || true
  [[ ${#fields[@]} -eq 18 ]] || { echo "$name: ${#fields[@]} numbers" >&2; exit 1; }
  {
    printf '#%s\n' "$separator"
    perl -e 'print pack("d<*", map { $_ + 0 } @ARGV)' -- "${fields[@]}"
    local a
    for a in "$@"; do action "$a"; done
  } >"$out/$name"
}

# Worked examples, then the same with the two blocks exchanged.
seed x0-y0 . "$x0 $y0" $draw
seed x300-y400 . "$x300 $y400" $draw
seed x0-zy100 . "$x0 $zy100" $draw
seed x0spread-zy100 . "$x0spread $zy100" $draw
seed y0-x0 . "$y0 $x0" $draw
seed y400-x300 . "$y400 $x300" $draw
seed zy100-x0 . "$zy100 $x0" $draw
seed zy100-x0spread . "$zy100 $x0spread" $draw

# Degenerate input.
seed collinear-first . "$collinear $y0" $draw
seed collinear-second . "$x0 $collinear" $draw
seed all-zero . "$zero $zero" $draw
seed same-points-twice . "$x0 $x0" $draw
seed parallel-x0-x1 . "$x0 $x1" $draw
seed parallel-z0-z1 . "$z0 $z1" $draw
seed horizontal-z5-x0 . "$z5 $x0" $draw
seed horizontal-z0-x0 . "$z0 $x0" $draw
seed too-close-first . "0 0 0  0 1e-200 0  0 0 1e-200 $y0" $draw

# A good picture, then each kind of failure; each leaves its own part of the state.
seed picture-then-bad-text . "$x0small $y0small" $draw $(typing 4 x) $draw $AlfaUp \
  $(typing 4 12) $draw
seed picture-then-parallel . "$x0small $y0small" $draw $(typing 9 "$x1") $draw $ZoomUp
seed picture-then-half-table . "$x0small $y0small" $draw $(typing 0 "$x1e308") $draw \
  $(typing 0 "$x0small") $draw
seed picture-then-zoom-zero . "$x0small $y0small" $draw $(repeat 20 $ZoomDown) $ZoomUp
# From straight above, point 0 of x = 0 and y = 0, (0, 0, 200), lies at depth 0 once the eye
# is 200 units away.
seed picture-then-depth-zero . "$x0 $y0" $draw $(repeat 6 $BetaDown) $(repeat 10 $DistanceDown) \
  $DistanceUp $(repeat 40 $DistanceDown)
seed picture-then-far-patch . "$x0small $y0small" $draw $(typing 9 "$y0far") $draw \
  $(repeat 6 $BetaDown) $BetaUp

# Steps before the first good picture, many steps, the area resized.
seed steps-before-first-draw . "$zero $zero" $ZoomDown $AlfaUp $draw $ShiftXUp \
  $(typing 0 "$x0small $y0small") $DistanceDown $draw
seed steps-after-bad-text . "x $(repeat 17 0)" $ZoomDown $AlfaUp
seed many-steps . "$x300 $y400" $draw $(repeat 40 $AlfaUp) $(repeat 40 $BetaDown) \
  $(repeat 20 $ShiftXUp)
seed every-step . "$x300 $y400" $draw $AlfaUp $AlfaDown $BetaUp $BetaDown $ZoomUp $ZoomDown \
  $ShiftXUp $ShiftXDown $ShiftYUp $ShiftYDown $DistanceUp $DistanceDown
seed beta-up-18 . "$x0 $zy100" $draw $(repeat 18 $BetaUp)
seed resized . "$x0small $y0small" $draw size:200:100 $draw size:1020:1020 $ShiftYDown \
  size:0:0 $draw
seed resized-before-first-draw . "$x0small $y0small" size:120:60 $draw size:585:513 $draw

# Number forms.
seed exponents . "3e2 0 0  3E+2 1 0  300.0e0 0 1e-0  0 4e2 0  0 +4.00E+02 1  1 400 -0e5" $draw
seed comma , "0 0 0  0 1,5 0  0 0 ,5  0 0 0  0 0 1,  1,25e0 0 0" $draw
seed comma-text-with-period . "0 0 0  0 1,5 0  0 0 1  $y0" $draw
seed huge-1e308 . "0 0 0  1e308 0 0  0 1e308 0  $y0" $draw
seed huge-1e308-line . "$x1e308 $y0" $draw
seed beyond-range . "1e309 0 0  0 1 0  0 0 1  $y0" $draw
seed denormals . "0 0 0  0 4.9e-324 0  0 0 1e-320  $y0" $draw
seed long-exponent . "0 0 0  0 1e0000000000000000000000001 0  0 0 1  $y0" $draw
seed long-digits . "0 0 0  0 0.$(repeat 400 0 | tr -d ' ')1e401 0  0 0 1  $y0" $draw
# A field holds up to 32,767 characters: digits enough to outweigh any cap on the exponent.
seed long-digits-1e89000 . "0 0 0  0 0.$(printf '%010999d' 0)1e100000 0  0 0 1  $y0" $draw
seed long-digits-1e-89000 . "0 0 0  0 1$(printf '%011000d' 0)e-100000 0  0 0 1  $y0" $draw
printf '.\n 0\n\t0\n0 \n+0\n-1\n0\n-0\n0\n1\n0\n0\n0\n0\n0\n1\n1\n0\n0\n\x0c' |
  seed_raw blanks-and-signs
printf '.\n\ninf\nnan\n0x10\n1.2.3\n1e\n-\n.\n1 0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n\x0c' |
  seed_raw bad-texts
printf '.\n%s\n%s\n\x0c' "$(repeat 25 č | tr -d ' ')" "$(repeat 17 0 | tr ' ' '\n')" |
  seed_raw long-utf8-text

# Decimals whose products and sums round, so that every fixed order of the arithmetic shows in the last
# bits (the cases of tests/fixed_order_test.cpp), as texts and in the number mode.
rounding_a="-7.6 -4.9 -0.6  0.2 -2.5 -0.5  0.3 4.4 3.9  -9.4 4.1 5.9  -9.6 3.6 -4.7  -5.8 1.7 -5"
rounding_b="299.3 -7.6 9.5  307.4 7.2 9.8  303.7 -9 -1.2
  297.1 -6.2 -0.4  296.8 -4.6 1.9  292.8 -5.2 6.5"
seed rounding-a . "$rounding_a" $draw $AlfaUp $BetaDown $ZoomUp $ShiftYUp $DistanceDown
seed rounding-b . "$rounding_b" $draw $(repeat 39 $AlfaUp) $(repeat 27 $BetaUp)
seed long-decimals . "0.30000000000000004 0.1 -0.7  1.0000000000000002 3.3333333333333335 0.2
  -1.4142135623730951 2.718281828459045 0.6666666666666666  0.1 0.2 0.3
  -3.141592653589793 1.7320508075688772 0.01  -0.9999999999999999 5.551115123125783e-17 7.7" \
  $draw $BetaUp $DistanceUp
seed long-decimals-comma , "0,30000000000000004 0,1 -0,7  1,0000000000000002 3,3333333333333335 0,2
  -1,4142135623730951 2,718281828459045 0,6666666666666666  0,1 0,2 0,3
  -3,141592653589793 1,7320508075688772 0,01  -0,9999999999999999 5,551115123125783e-17 7,7" $draw
seed_numbers numbers-rounding-a . "$rounding_a" $draw $AlfaDown $BetaUp $ZoomDown $ShiftXUp
seed_numbers numbers-rounding-b , "$rounding_b" $draw $(repeat 9 $AlfaUp) $DistanceUp
seed_numbers numbers-thirds . "0 0 0  0 0.3333333333333333 0.1  0.7 0 1.0000000000000002
  0.1 0.2 0.3  0.7 0.1 1.1  1.3 -0.9 0.5" $draw $(repeat 3 $BetaDown) $ZoomUp
seed_numbers numbers-x300-y400 . "300.1 0 0  300.1 1.1 0  300.1 0 1.3  0 400.7 0  0 400.7 1.9
  1.7 400.7 0" $draw $(repeat 12 $AlfaDown) $ShiftYDown
seed_numbers numbers-special . "inf -inf nan  -0 4.9e-324 2.2250738585072014e-308
  1.7976931348623157e308 -1e-300 1e300  0 0 0  0 0 1  1 0 0" $draw
seed_numbers numbers-tiny-normals . "0 0 0  0 1e-160 0  0 0 1e-160  0 0 0  0 0 1e-160
  1e-160 0 0" $draw
# The worked examples in the number mode: a mutated low byte of an integer is a long decimal.
seed_numbers numbers-x0-y0 . "$x0 $y0" $draw $AlfaUp $BetaUp
seed_numbers numbers-x0-zy100 . "$x0 $zy100" $draw $ZoomDown $DistanceUp
seed_numbers numbers-x300-y400-plain . "$x300 $y400" $draw $ShiftXDown
seed_numbers numbers-zy100-x0spread , "$zy100 $x0spread" $draw $BetaDown

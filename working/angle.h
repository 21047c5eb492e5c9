// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The angle between the planes in degrees, to two decimals that are surely right.

#include <string>
#include <string_view>

#include "working/exact_numbers.h"

// The angle φ with tan φ = √crossSquared / absoluteDot (crossSquared = |n1 × n2|²,
// absoluteDot = |n1 · n2|, not both zero), in degrees rounded to two decimals and written
// with the separator: "35,26". Worked in fixed point to 200 bits, and to 1 700 where 200 leave
// the second decimal in doubt; should even those not decide it, the angle has three decimals.
std::string DegreesText(const Integer& crossSquared, const Integer& absoluteDot,
                        std::string_view decimalSeparator);

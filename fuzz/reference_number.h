// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reference reading of one coordinate text: the program's documented number syntax
// checked by hand, the value left to the C library's correctly rounding strtod.

#include <string_view>

// Blanks (space, tab), a sign, digits with at most one separator and at least one digit, an
// optional exponent (e or E, a sign, digits), blanks. Stops with ConvertError for any other
// text and with Overflow beyond the double range; too small a magnitude gives a denormal or 0.
double ReferenceNumber(std::string_view text, std::string_view separator);

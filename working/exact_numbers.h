// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact numbers of the working: Boost's arbitrary-precision integers, fractions in lowest
// terms and simplified square roots. Boost stays inside working/ and its tests: the panel's
// code sees only the shown content (working.h).

#include <boost/multiprecision/cpp_int.hpp>

#include <string>
#include <string_view>

#include "working/working_content.h"

using Integer = boost::multiprecision::cpp_int;

// |value|.
Integer Magnitude(const Integer& value);

// 10^power for power ≥ 0.
Integer PowerOfTen(long long power);

// The integer that a string of decimal digits (nothing else, at least one) writes.
Integer FromDecimalDigits(std::string_view digits);

// The value's decimal digits, after a minus sign where it is negative: halves split off by one
// division by 10^(18·2^k) each, so that long numbers cost a few long divisions rather than one
// short division per chunk. Boost's own conversion to a string would also bring C++ streams and
// locales into the page's WebAssembly.
std::string DecimalText(const Integer& value);

// The greatest common divisor of |a| and |b| (0 for two zeros), by Lehmer's method: Euclid's
// steps taken on the leading 31 bits and applied to the whole numbers at once, about 30 bits a
// step, where Boost's binary method takes one bit or two a step over the whole numbers.
Integer GreatestCommonDivisor(Integer a, Integer b);

// ⌊√value⌋ for value ≥ 0, by Newton's method: a few dozen divisions for any size, where Boost's
// bit-by-bit root takes one step a bit.
Integer IntegerSquareRoot(const Integer& value);

// numerator / denominator in lowest terms, denominator > 0.
struct Fraction {
  Integer numerator = 0;
  Integer denominator = 1;
};

// Reduces numerator / denominator; the denominator must not be zero.
Fraction Reduced(Integer numerator, Integer denominator);

// value × 10^power, exactly.
Fraction Scaled(const Integer& value, long long power);

// coefficient × √radicand with the radicand free of the square factors found (see SquareRoot).
struct RootNumber {
  Fraction coefficient;
  Integer radicand = 1;
};

// √value for value ≥ 0, as k√m: every square factor of a prime below 4096 is taken out of the
// root, and so is what is left when it is itself a square; a larger prime squared that shares
// the radicand with another large prime stays inside (finding it means factoring).
RootNumber SquareRoot(const Integer& value);

// √(numerator / denominator) with the root taken out of the denominator: √6/6, not 1/√6.
RootNumber SquareRootOf(const Fraction& value);

// The number as shown: an integer, a terminating decimal with the separator, or a fraction in
// lowest terms; a root after its coefficient.
ShownNumber Shown(const Fraction& value, std::string_view decimalSeparator);
ShownNumber Shown(const RootNumber& value, std::string_view decimalSeparator);
ShownNumber Shown(const Integer& value);

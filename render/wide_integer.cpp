// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/wide_integer.h"

#include <limits>

namespace {

using uint64 = std::uint64_t;

uint64 Magnitude(std::int64_t v) {
  // Through unsigned arithmetic, so that the magnitude of INT64_MIN does not overflow.
  return v < 0 ? ~static_cast<uint64>(v) + 1 : static_cast<uint64>(v);
}

}  // namespace

TWideInteger TWideInteger::Product(std::int64_t a, std::int64_t b) {
  // Schoolbook multiplication of the magnitudes in 32-bit halves.
  const uint64 x = Magnitude(a);
  const uint64 y = Magnitude(b);
  const uint64 x0 = x & 0xFFFFFFFFu, x1 = x >> 32;
  const uint64 y0 = y & 0xFFFFFFFFu, y1 = y >> 32;
  const uint64 p00 = x0 * y0;
  const uint64 p01 = x0 * y1;
  const uint64 p10 = x1 * y0;
  const uint64 p11 = x1 * y1;
  const uint64 middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  const TWideInteger magnitude((p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32)),
                               (middle << 32) | (p00 & 0xFFFFFFFFu));
  return (a < 0) != (b < 0) ? -magnitude : magnitude;
}

TWideInteger TWideInteger::operator+(TWideInteger other) const {
  const uint64 low = low_ + other.low_;
  const uint64 carry = low < low_ ? 1 : 0;
  return {high_ + other.high_ + carry, low};
}

TWideInteger TWideInteger::operator-() const {
  const uint64 low = ~low_ + 1;
  return {~high_ + (low == 0 ? 1 : 0), low};
}

std::int64_t TWideInteger::Saturated() const {
  // In range exactly when the high word is the sign extension of the low word.
  const std::uint64_t extension = (low_ >> 63) != 0 ? ~std::uint64_t{0} : 0;
  if (high_ == extension) return static_cast<std::int64_t>(low_);
  return IsNegative() ? std::numeric_limits<std::int64_t>::min()
                      : std::numeric_limits<std::int64_t>::max();
}

TWideDivision TWideInteger::FloorDivide(std::int64_t divisor) const {
  const uint64 d = static_cast<uint64>(divisor);
  const bool negative = IsNegative();
  const TWideInteger magnitude = negative ? -*this : *this;

  // Binary long division of the magnitude (below 2^127 for every product of two int64); the
  // running remainder stays below d < 2^63, so shifting it left by one never overflows.
  TWideInteger quotient;
  uint64 remainder = 0;
  for (int bit = 127; bit >= 0; --bit) {
    const uint64 word = bit >= 64 ? magnitude.high_ : magnitude.low_;
    remainder = (remainder << 1) | ((word >> (bit % 64)) & 1);
    if (remainder >= d) {
      remainder -= d;
      (bit >= 64 ? quotient.high_ : quotient.low_) |= uint64{1} << (bit % 64);
    }
  }
  if (!negative) return {quotient, static_cast<std::int64_t>(remainder)};
  // −(q·d + r) = −(q + 1)·d + (d − r): a negative numerator with a remainder rounds down.
  if (remainder == 0) return {-quotient, 0};
  return {-(quotient + TWideInteger(1)), static_cast<std::int64_t>(d - remainder)};
}

std::int64_t FloorDivide(TWideInteger numerator, std::int64_t divisor) {
  return numerator.FloorDivide(divisor).quotient.Saturated();
}

std::int64_t CeilDivide(TWideInteger numerator, std::int64_t divisor) {
  const TWideDivision d = numerator.FloorDivide(divisor);
  return (d.remainder == 0 ? d.quotient : d.quotient + TWideInteger(1)).Saturated();
}

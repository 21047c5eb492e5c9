// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Signed integers wider than 64 bits, for the few exact products of the line rasteriser.
// Portable: 32-bit compilers have no 128-bit integer type.

#include <cstdint>

struct TWideDivision;

class TWideInteger {
 public:
  TWideInteger() = default;
  TWideInteger(std::int64_t value)  // NOLINT: implicit, widening is exact
      : high_(value < 0 ? ~std::uint64_t{0} : 0), low_(static_cast<std::uint64_t>(value)) {}

  // a · b exactly: |a · b| ≤ 2^126.
  static TWideInteger Product(std::int64_t a, std::int64_t b);

  TWideInteger operator+(TWideInteger other) const;
  TWideInteger operator-() const;
  TWideInteger operator-(TWideInteger other) const { return *this + -other; }
  bool IsNegative() const { return (high_ >> 63) != 0; }

  // The value, or the edge of the int64 range beyond which it lies.
  std::int64_t Saturated() const;

  // The quotient rounded down and the remainder in [0, divisor); 0 < divisor.
  TWideDivision FloorDivide(std::int64_t divisor) const;

 private:
  TWideInteger(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

  std::uint64_t high_ = 0;  // two's complement over 128 bits
  std::uint64_t low_ = 0;
};

struct TWideDivision {
  TWideInteger quotient;
  std::int64_t remainder = 0;
};

// ⌊numerator / divisor⌋ and ⌈numerator / divisor⌉, saturated to the int64 range; 0 < divisor.
std::int64_t FloorDivide(TWideInteger numerator, std::int64_t divisor);
std::int64_t CeilDivide(TWideInteger numerator, std::int64_t divisor);

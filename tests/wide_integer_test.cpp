// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/wide_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

namespace {

using int64 = std::int64_t;
constexpr int64 kMax = std::numeric_limits<int64>::max();
constexpr int64 kMin = std::numeric_limits<int64>::min();

struct DivisionCase {
  int64 a, b;  // numerator a · b + c
  int64 c;
  int64 divisor;
  int64 floor, remainder, ceil;
};

// Quotients and remainders worked out by hand, on both sides of zero and past 64 bits: the
// rasteriser's bounds need exactly these on 32-bit builds, which have no native wide type.
TEST(WideInteger, ProductsDivideExactly) {
  const DivisionCase cases[] = {
      {7, 1, 0, 2, 3, 1, 4},
      {-7, 1, 0, 2, -4, 1, -3},
      {-8, 1, 0, 2, -4, 0, -4},
      {0, 5, 0, 3, 0, 0, 0},
      {0, 5, -1, 3, -1, 2, 0},
      // 2^32 · 2^32 = 2^64, just past 64 bits; divided back exactly.
      {int64{1} << 32, int64{1} << 32, 0, int64{1} << 32, int64{1} << 32, 0, int64{1} << 32},
      // (2^32 − 1) · (2^33 + 1) − 1 over 2^33 − 2: the rasteriser's largest bounds.
      {4294967295, 8589934593, -1, 8589934590, 4294967296, 4294967294, 4294967297},
      {-4294967295, 8589934593, -1, 8589934590, -4294967297, 4294967294, -4294967296},
      // Past the int64 range the quotient saturates; the remainder stays exact.
      {4294967295, 8589934591, 0, 3, kMax, 0, kMax},
      {kMax, kMax, 0, 3, kMax, 1, kMax},
      {kMin, kMax, 0, 3, kMin, 1, kMin},
      {kMin, 1, 0, 1, kMin, 0, kMin},
  };
  for (const DivisionCase& t : cases) {
    const TWideInteger n = TWideInteger::Product(t.a, t.b) + TWideInteger(t.c);
    const TWideDivision d = n.FloorDivide(t.divisor);
    EXPECT_EQ(d.quotient.Saturated(), t.floor)
        << t.a << " · " << t.b << " + " << t.c << " / " << t.divisor;
    EXPECT_EQ(d.remainder, t.remainder) << t.a << " · " << t.b << " + " << t.c;
    EXPECT_EQ(CeilDivide(n, t.divisor), t.ceil) << t.a << " · " << t.b << " + " << t.c;
  }
}

#ifdef __SIZEOF_INT128__
// Where the compiler has a 128-bit type, it is the oracle for random operands of every size.
TEST(WideInteger, AgreesWithTheCompilersWideType) {
  __extension__ typedef __int128 int128;
  std::mt19937_64 random(12);
  for (int k = 0; k < 20000; ++k) {
    const int shiftA = static_cast<int>(random() % 63), shiftB = static_cast<int>(random() % 63);
    const int64 a = static_cast<int64>(random()) >> shiftA;
    const int64 b = static_cast<int64>(random()) >> shiftB;
    const int64 c = static_cast<int64>(random()) >> 1;
    int64 divisor = static_cast<int64>(random() >> (1 + random() % 63));
    if (divisor == 0) divisor = 1;
    const int128 exact = int128{a} * b + c;
    int128 floor = exact / divisor;
    if (exact % divisor < 0) --floor;
    const int128 remainder = exact - floor * divisor;
    const int64 saturated = floor > kMax ? kMax : floor < kMin ? kMin : static_cast<int64>(floor);
    const TWideDivision d = (TWideInteger::Product(a, b) + TWideInteger(c)).FloorDivide(divisor);
    ASSERT_EQ(d.quotient.Saturated(), saturated)
        << a << " · " << b << " + " << c << " / " << divisor;
    ASSERT_EQ(d.remainder, static_cast<int64>(remainder)) << a << " · " << b << " + " << c;
  }
}
#endif

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/exact_numbers.h"

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <string>
#include <utility>
#include <vector>

#include "working/angle.h"

namespace {

// Numbers across the limb and nine-digit chunk edges, and far past them.
std::vector<Integer> Samples() {
  // Values on both sides of 10^9, where a nine-digit chunk is full.
  std::vector<Integer> samples = {0, 1, 9, 10, 999'999'999, 1'000'000'000, 1'000'000'001};
  Integer big = 1;
  // 300 steps of ×37 plus a small term give a number of roughly 470 decimal digits, far past any
  // limb edge.
  for (int i = 0; i < 300; ++i) big = big * 37 + i;
  // Each edge and its two neighbours; 10^18 and 10^19 lie on either side of 2^64.
  for (const Integer& edge : {PowerOfTen(18), PowerOfTen(19), PowerOfTen(27), big}) {
    samples.insert(samples.end(), {edge - 1, edge, edge + 1});
  }
  samples.push_back(big * big);
  return samples;
}

TEST(ExactNumbers, DecimalTextAndDigitsAgreeWithBoost) {
  for (const Integer& value : Samples()) {
    // The text is checked for the negative of each value as well; digits are read back only for
    // the non-negative value.
    for (const Integer& signedValue : {value, Integer(-value)}) {
      EXPECT_EQ(DecimalText(signedValue), signedValue.str());
    }
    EXPECT_EQ(FromDecimalDigits(value.str()), value) << value;
  }
  EXPECT_EQ(FromDecimalDigits("000000000012"), 12);
}

TEST(ExactNumbers, IntegerSquareRootIsTheFloorOfTheRoot) {
  for (const Integer& value : Samples()) {
    // n = v² and v² − 1 are the points where the floor of the root changes, from v to v − 1.
    for (const Integer& n : {value, Integer(value * value), Integer(value * value - 1)}) {
      // Only 0² − 1 = −1 is skipped.
      if (n < 0) continue;
      EXPECT_EQ(IntegerSquareRoot(n), boost::multiprecision::sqrt(n)) << n;
    }
  }
}

TEST(ExactNumbers, GreatestCommonDivisorAgreesWithBoost) {
  const std::vector<Integer> samples = Samples();
  // Products with a common factor, so that the divisor is long too.
  const Integer common = PowerOfTen(40) + 7;
  for (const Integer& a : samples) {
    for (const Integer& b : samples) {
      // The sign of the second argument is flipped to show that the sign does not change the
      // result.
      EXPECT_EQ(GreatestCommonDivisor(a, -b), boost::multiprecision::gcd(a, b)) << a << " " << b;
      // common is 10^40 + 7. In these pairs the common factor is either broken by the +1 or shared
      // whole, so the divisor found is long.
      EXPECT_EQ(GreatestCommonDivisor(a * common + 1, b * common),
                boost::multiprecision::gcd(a * common + 1, b * common))
          << a << " " << b;
      EXPECT_EQ(GreatestCommonDivisor((a + 3) * common, (b + 5) * common),
                boost::multiprecision::gcd((a + 3) * common, (b + 5) * common))
          << a << " " << b;
    }
  }
}

using Float = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<700>>;

// Integers whose angle lies within 10^-100 of the given degrees: x = 10^300, y = x tan φ.
std::pair<Integer, Integer> CrossSquaredAndDot(const Float& degrees) {
  // Float carries 700 bits, about 210 significant digits, far more than the 10^-100 margin needs;
  // truncating y² to an integer changes tan² φ by far less than that.
  const Float x = pow(Float(10), 300);
  const Float y = x * tan(degrees * boost::math::constants::pi<Float>() / 180);
  const Float ySquared = y * y;
  return {ySquared.convert_to<Integer>(), x.convert_to<Integer>()};
}

TEST(Angle, DegreesRoundedSurely) {
  struct Case {
    Integer crossSquared;
    Integer absoluteDot;
    const char* degrees;
  };
  // 12.345 is the rounding midpoint between 12,34 and 12,35; moving 10^-100 either side decides
  // which way it rounds.
  const Float nearBoundary = Float("12.345");
  const Float tiny = pow(Float(10), -100);
  const auto [above, x] = CrossSquaredAndDot(nearBoundary + tiny);
  const auto below = CrossSquaredAndDot(nearBoundary - tiny).first;
  // The angle has tan² φ = crossSquared / absoluteDot². For example, {2, 1} gives tan φ = √2 and φ
  // = 54.7356…°, which rounds to 54,74; {1, 0} is a right angle.
  const Case cases[] = {
      {1, 1, "45,00"},
      {3, 3, "30,00"},  // tan φ = √3/3
      {3, 1, "60,00"},
      {1, 0, "90,00"},
      {0, 7, "0,00"},
      {2, 1, "54,74"},   // 54,7356…
      {17, 6, "34,50"},  // 34,4962…
      // Within 10^-100 of 12,345: the first, shorter pass cannot tell, the second can.
      {above, x, "12,35"},
      {below, x, "12,34"},
  };
  for (const Case& c : cases) {
    // The decimal separator is passed as ",", so every expected text uses a comma.
    EXPECT_EQ(DegreesText(c.crossSquared, c.absoluteDot, ","), c.degrees)
        << c.crossSquared << " " << c.absoluteDot;
  }
}

}  // namespace

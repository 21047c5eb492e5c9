// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/checked.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>

namespace {

// Value means the result came back without an exception; each other outcome names the exception
// that was caught.
enum class Outcome { Value, ZeroDivide, InvalidOp, Overflow };

struct Case {
  std::string name;
  std::function<Checked()> run;
  Outcome outcome;
  double value = 0.0;
};

// The value is written only when no exception is thrown; an exception of any other type leaves
// this function and fails the test.
Outcome Classify(const std::function<Checked()>& run, double& value) {
  try {
    value = run().value();
    return Outcome::Value;
  } catch (const EZeroDivide&) {
    return Outcome::ZeroDivide;
  } catch (const EInvalidOp&) {
    return Outcome::InvalidOp;
  } catch (const EOverflow&) {
    return Outcome::Overflow;
  }
}

TEST(CheckedArithmetic, RaisesWhereTheConditionArises) {
  // The largest finite double, so that doubling it, adding it to itself or dividing it by 0.5
  // exceeds the double range.
  const Checked big = DBL_MAX;
  const Checked zero = 0.0;
  // Division by zero is ZeroDivide when the numerator is non-zero and InvalidOp when it is zero,
  // whatever the signs of the zeros. Underflow to zero and denormal results are ordinary values,
  // not errors.
  const Case cases[] = {
      {"ordinary sum", [] { return Checked(1.5) + 2.25; }, Outcome::Value, 3.75},
      {"x / 0", [=] { return Checked(1.0) / zero; }, Outcome::ZeroDivide},
      {"-x / -0", [] { return Checked(-1.0) / Checked(-0.0); }, Outcome::ZeroDivide},
      {"0 / 0", [=] { return zero / zero; }, Outcome::InvalidOp},
      {"-0 / 0", [=] { return Checked(-0.0) / zero; }, Outcome::InvalidOp},
      {"product overflow", [=] { return big * 2.0; }, Outcome::Overflow},
      {"sum overflow", [=] { return big + big; }, Outcome::Overflow},
      {"difference overflow", [=] { return -big - big; }, Outcome::Overflow},
      {"quotient overflow", [=] { return big / 0.5; }, Outcome::Overflow},
      // Both products overflow: the first one reports, as EOverflow, not their difference as NaN.
      {"p*q - r*s", [=] { return big * big - big * big; }, Outcome::Overflow},
      {"underflow to zero", [] { return Checked(1e-300) * 1e-300; }, Outcome::Value, 0.0},
      {"denormal result", [] { return Checked(DBL_MIN) / 4.0; }, Outcome::Value, DBL_MIN / 4.0},
      {"sqrt", [] { return Sqrt(6.25); }, Outcome::Value, 2.5},
      {"sqrt of negative", [] { return Sqrt(-1.0); }, Outcome::InvalidOp},
  };
  for (const Case& c : cases) {
    // Starts at −1, which no expected value in the table equals, so a case that never wrote the
    // value cannot pass the comparison by chance.
    double value = -1.0;
    EXPECT_EQ(Classify(c.run, value), c.outcome) << c.name;
    if (c.outcome == Outcome::Value) {
      EXPECT_EQ(value, c.value) << c.name;
    }
  }
}

// Only the zero-divide text is fixed word for word; for the other two the test requires only that
// their texts differ.
TEST(CheckedArithmetic, MessagesAreSloveneAndDistinct) {
  EXPECT_STREQ(EZeroDivide().what(), "Deljenje z nič.");
  EXPECT_STRNE(EInvalidOp().what(), EOverflow().what());
}

}  // namespace

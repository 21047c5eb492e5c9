// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "geometry/conversion_message.h"
#include "geometry/errors.h"

namespace {

struct Accepted {
  const char* text;
  const char* separator;
  double value;
};

TEST(ParseDecimal, AcceptsDecimalNumbersWithTheGivenSeparator) {
  const Accepted cases[] = {
      {"0", ".", 0.0},
      {"42", ".", 42.0},
      {"-7", ".", -7.0},
      {"+7", ".", 7.0},
      {"1.5", ".", 1.5},
      {"1,5", ",", 1.5},
      {"-0,25", ",", -0.25},
      {",5", ",", 0.5},
      {"5.", ".", 5.0},
      {"  3.75\t", ".", 3.75},
      {"1e3", ".", 1000.0},
      {"2,5E-2", ",", 0.025},
      {"1.25e+02", ".", 125.0},
      {"000012.5000", ".", 12.5},
      {"0.1", ".", 0.1},  // correctly rounded, as the compiler reads the literal
      {"1.7976931348623157e308", ".", DBL_MAX},
      {"1e-310", ".", 1e-310},  // denormal, no error
      {"1e-400", ".", 0.0},     // too small: zero, no error
      {"0.000000000000000000000000000001e30", ".", 1.0},
      {"1e-99999999999999999999", ".", 0.0},
  };
  for (const Accepted& c : cases) {
    EXPECT_EQ(ParseDecimal(c.text, c.separator), c.value)
        << "'" << c.text << "' with '" << c.separator << "'";
  }
  EXPECT_TRUE(std::signbit(ParseDecimal("-0", ".")));
}

struct Rejected {
  const char* text;
  const char* separator;
};

// Texts for which the message adds nothing to the quote; the worded ones (empty text, the
// other separator, a typographic minus) are in conversion_message_test.cpp.
TEST(ParseDecimal, RejectsEverythingElse) {
  const Rejected cases[] = {
      {"abc", "."},     {"inf", "."},   {"-inf", "."},  {"nan", "."},     {"infinity", "."},
      {"0x10", "."},    {"0x1p3", "."}, {"1 000", "."}, {"1.000,5", ","}, {"1.2.3", "."},
      {"1,2,3", ","},   {".", "."},     {",", ","},     {"-", "."},       {"+-1", "."},
      {"1e", "."},      {"1e+", "."},   {"e5", "."},    {"5x", "."},      {"5 5", "."},
      {"1.5e3.2", "."}, {"١", "."},
  };
  for (const Rejected& c : cases) {
    try {
      ParseDecimal(c.text, c.separator);
      ADD_FAILURE() << "'" << c.text << "' with '" << c.separator << "' was accepted";
    } catch (const EConvertError&) {
    }
    EXPECT_FALSE(IsNumberText(c.text, c.separator)) << c.text;
    EXPECT_EQ(ConversionErrorMessage(c.text, c.separator),
              std::string("»") + c.text + "« ni veljavno število.");
  }
}

TEST(ParseDecimal, MagnitudeBeyondTheDoubleRangeOverflows) {
  for (const char* text : {"1e309", "-1e309", "1.7976931348623159e308", "1e99999999999999999"}) {
    EXPECT_THROW(ParseDecimal(text, "."), EOverflow) << text;
  }
}

// A field holds up to 32,767 characters, so a pasted number can carry more digits than any
// exponent limit: the order of magnitude must weigh the digits and the exponent alike.
TEST(ParseDecimal, RegressionElevenThousandPlacesRaisedByAHugeExponentOverflow) {
  // 1e89000: the 1 stands eleven thousand places after the point, raised by 1e100000.
  EXPECT_THROW(ParseDecimal("0." + std::string(10999, '0') + "1e100000", "."), EOverflow);
}

TEST(ParseDecimal, RegressionElevenThousandDigitsLoweredByAHugeExponentGiveZero) {
  // 1e-89000: eleven thousand digits before the point, lowered by 1e-100000.
  EXPECT_EQ(ParseDecimal("1" + std::string(11000, '0') + "e-100000", "."), 0.0);
}

TEST(ParseDecimal, LongDigitRunsRoundLikeShortOnesAtTheEdgesOfTheRange) {
  const std::string zeros(30000, '0');
  EXPECT_EQ(ParseDecimal("0." + zeros + "15e30301", "."), 1.5e300);
  EXPECT_EQ(ParseDecimal("15" + zeros + "e-30301", "."), 1.5e-300);
  EXPECT_THROW(ParseDecimal("0." + zeros + "1e30310", "."), EOverflow);
  EXPECT_EQ(ParseDecimal("1" + zeros + "e-30400", "."), 0.0);
}

TEST(ConversionErrorMessage, LongTextIsCutInTheMessage) {
  EXPECT_LT(ConversionErrorMessage("x" + std::string(200, '9'), ".").size(), 80u);
}

TEST(StrToFloat, UsesTheSeparatorSetAtStartUp) {
  SetDecimalSeparator(",");
  EXPECT_EQ(StrToFloat("1,5"), 1.5);
  EXPECT_THROW(StrToFloat("1.5"), EConvertError);
  SetDecimalSeparator(".");
  EXPECT_EQ(StrToFloat("1.5"), 1.5);
}

}  // namespace

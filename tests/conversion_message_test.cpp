// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/conversion_message.h"

#include <gtest/gtest.h>

#include <string>

#include "geometry/coordinate_input.h"
#include "geometry/errors.h"
#include "geometry/number_text.h"

namespace {

// The text as typed, the decimal separator in force, and the exact message expected for that pair.
struct Worded {
  const char* text;
  const char* separator;
  const char* message;
};

// The conversion still refuses these texts, with the same kind of error; its message says why.
TEST(ConversionErrorMessage, SaysWhatIsWrongAndWhichCharacterToUse) {
  // A hint appears only when replacing one kind of character turns the text into a number: the
  // other decimal separator, or a minus that is not the keyboard's (U+2212, U+2013). When both
  // replacements are needed, both hints appear in that order. "1.000,5" gets no hint, because
  // swapping its point still leaves two separators.
  const Worded cases[] = {
      {"", ",", "Polje je prazno: vpišite število."},
      {" \t ", ".", "Polje je prazno: vpišite število."},
      {"1.5", ",", "»1.5« ni veljavno število. Decimalno ločilo je vejica (»,«), ne ».«."},
      {"-0.25", ",", "»-0.25« ni veljavno število. Decimalno ločilo je vejica (»,«), ne ».«."},
      {"1,5", ".", "»1,5« ni veljavno število. Decimalno ločilo je pika (».«), ne »,«."},
      {"1,5e3", ".", "»1,5e3« ni veljavno število. Decimalno ločilo je pika (».«), ne »,«."},
      {"\u22125", ".",
       "»\u22125« ni veljavno število. Za minus uporabite znak »-« s tipkovnice, ne »\u2212«."},
      {"\u20132,5", ",",
       "»\u20132,5« ni veljavno število. Za minus uporabite znak »-« s tipkovnice, ne »\u2013«."},
      {"1e\u22123", ".",
       "»1e\u22123« ni veljavno število. Za minus uporabite znak »-« s tipkovnice, ne »\u2212«."},
      {"\u22121.5", ",",
       "»\u22121.5« ni veljavno število. Za minus uporabite znak »-« s tipkovnice, ne »\u2212«. "
       "Decimalno ločilo je vejica (»,«), ne ».«."},
      // No single character makes these numbers: no hint.
      {"abc", ".", "»abc« ni veljavno število."},
      {"\u2212abc", ".", "»\u2212abc« ni veljavno število."},
      {"1.000,5", ",", "»1.000,5« ni veljavno število."},
      {"1.2.3", ",", "»1.2.3« ni veljavno število."},
      {".", ",", "».« ni veljavno število."},
  };
  // The message is checked twice: directly, and as it reaches the user through a whole coordinate
  // conversion.
  for (const Worded& c : cases) {
    EXPECT_EQ(ConversionErrorMessage(c.text, c.separator), c.message)
        << "'" << c.text << "' with '" << c.separator << "'";
    // A field with that text is refused with that message.
    SetDecimalSeparator(c.separator);
    CoordinateTexts texts;
    // Every other field holds a valid "1", so only field 7 can fail, and the error must name it.
    texts.fill("1");
    texts[7] = c.text;
    try {
      ConvertCoordinates(texts);
      ADD_FAILURE() << "'" << c.text << "' was accepted";
    } catch (const ECoordinateConvertError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
      EXPECT_EQ(e.Field(), 7);
    }
    SetDecimalSeparator(".");
  }
}

// Read with a point, "1.5e999" would overflow rather than be malformed, yet under "," the
// separator hint is still given. The reverse text under "." is refused as an overflow, not as a
// conversion error.
TEST(ConversionErrorMessage, ANumberTooLargeWithTheOtherSeparatorStillGetsTheHint) {
  EXPECT_EQ(ConversionErrorMessage("1.5e999", ","),
            "»1.5e999« ni veljavno število. Decimalno ločilo je vejica (»,«), ne ».«.");
  EXPECT_THROW(ParseDecimal("1,5e999", ","), EOverflow);
}

}  // namespace

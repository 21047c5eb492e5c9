// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/coordinate_input.h"

#include <gtest/gtest.h>

#include <string>

#include "geometry/errors.h"

namespace {

// Field i holds i + 1, so each parsed coordinate shows which field it came from.
CoordinateTexts Numbered() {
  CoordinateTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = std::to_string(i + 1);
  return texts;
}

// Reading order is plane 1 then plane 2, each point T1 to T3, each point x, y, z, so the values
// run 1, 2, 3, … across the eighteen points' coordinates.
TEST(ConvertCoordinates, FillsPointsInReadingOrder) {
  const SceneInput in = ConvertCoordinates(Numbered());
  const Vec3 points[] = {in.plane1.t1, in.plane1.t2, in.plane1.t3,
                         in.plane2.t1, in.plane2.t2, in.plane2.t3};
  double expected = 1.0;
  for (const Vec3& p : points) {
    EXPECT_EQ(p.x, expected++);
    EXPECT_EQ(p.y, expected++);
    EXPECT_EQ(p.z, expected++);
  }
}

// The failing text's index in reading order, and the message.
std::string ErrorOf(const CoordinateTexts& texts) {
  try {
    ConvertCoordinates(texts);
  } catch (const ECoordinateConvertError& e) {
    // Joins the field index and the message so that a single comparison checks both.
    return std::to_string(e.Field()) + " " + e.what();
  }
  return "no error";
}

// Fields are checked in index order and the first failure is reported; once field 1 is corrected,
// field 13 becomes the first.
TEST(ConvertCoordinates, StopsAtTheFirstBadText) {
  CoordinateTexts texts = Numbered();
  texts[1] = "first";    // plane 1, T1, Y
  texts[13] = "second";  // plane 2, T2, Y
  EXPECT_EQ(ErrorOf(texts), "1 »first« ni veljavno število.");
  texts[1] = "2";
  EXPECT_EQ(ErrorOf(texts), "13 »second« ni veljavno število.");
}

TEST(ConvertCoordinates, AllEmptyFailsAtTheFirstField) {
  // A default-constructed set of texts is all empty, so the error is at index 0 with the
  // empty-field message.
  EXPECT_EQ(ErrorOf(CoordinateTexts{}), "0 Polje je prazno: vpišite število.");
}

// Field 4 overflows and field 5 is malformed; the overflow at 4 is what ends the conversion.
TEST(ConvertCoordinates, OverflowingTextEndsTheConversion) {
  CoordinateTexts texts = Numbered();
  texts[4] = "1e400";
  texts[5] = "bad";
  try {
    ConvertCoordinates(texts);
    ADD_FAILURE() << "no error";
  } catch (const ECoordinateOverflow& e) {
    EXPECT_EQ(e.Field(), 4);
  }
}

}  // namespace

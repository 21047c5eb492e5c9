// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/coordinate_input.h"

#include "geometry/conversion_message.h"
#include "geometry/number_text.h"

SceneInput ConvertCoordinates(const CoordinateTexts& texts) {
  SceneInput input;
  // Reading order is storage order: point by point, x, y, z.
  Vec3* const points[] = {&input.plane1.t1, &input.plane1.t2, &input.plane1.t3,
                          &input.plane2.t1, &input.plane2.t2, &input.plane2.t3};
  // Incremented inside the call, before StrToFloat can throw, so the handlers find the failing
  // text at field − 1: if the third text fails, field is 3 and index 2 is reported.
  std::size_t field = 0;
  const auto convert = [&texts, &field] {
    try {
      return StrToFloat(texts[field++]);
    } catch (const EConvertError&) {
      const std::string& text = texts[field - 1];
      throw ECoordinateConvertError(ConversionErrorMessage(text, DecimalSeparator()),
                                    static_cast<int>(field - 1));
    } catch (const EOverflow& error) {
      throw ECoordinateOverflow(error.what(), static_cast<int>(field - 1));
    }
  };
  // Separate statements keep x, y, z reading consecutive texts in order; within one expression the
  // order of the calls would be unspecified.
  for (Vec3* point : points) {
    point->x = convert();
    point->y = convert();
    point->z = convert();
  }
  return input;
}

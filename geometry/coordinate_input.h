// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conversion side of reading the eighteen coordinate fields.

#include <array>
#include <string>

#include "geometry/errors.h"
#include "geometry/types.h"

inline constexpr int kCoordinateFieldCount = 18;

// Field texts in reading order: plane 1 T1 x, y, z, T2 x, y, z, T3 x, y, z, then plane 2 alike.
using CoordinateTexts = std::array<std::string, kCoordinateFieldCount>;

// Which of the eighteen texts a conversion failed on, so that the window can name the field
// and take the user there.
class TFailingText {
 public:
  explicit TFailingText(int field) : field_(field) {}
  virtual ~TFailingText() = default;
  // The text's index in reading order, 0 to 17.
  int Field() const { return field_; }

 private:
  int field_;
};

// A coordinate text that is not a number; the message says what is wrong with it.
class ECoordinateConvertError final : public EConvertError, public TFailingText {
 public:
  ECoordinateConvertError(const std::string& message, int field)
      : EConvertError(message), TFailingText(field) {}
};

// A coordinate text whose number is too large for a double; the message is the conversion's.
class ECoordinateOverflow final : public EOverflow, public TFailingText {
 public:
  ECoordinateOverflow(const std::string& message, int field)
      : EOverflow(message), TFailingText(field) {}
};

// Converts the texts in reading order with StrToFloat; the first text that fails ends the
// conversion with its error, told which text it was (an EConvertError as
// ECoordinateConvertError, worded by ConversionErrorMessage; an EOverflow as
// ECoordinateOverflow, with its message), and the texts after it are not converted.
SceneInput ConvertCoordinates(const CoordinateTexts& texts);

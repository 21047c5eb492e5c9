// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working beside the picture: from the eighteen field texts to a worked solution, in
// Slovene, exact, as structured content that each display renders (plain_text.h, mathml.h,
// rich_text.h). Written once here, without a toolkit.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/coordinate_input.h"

// Which part of the picture a piece of the working belongs to, so that it is shown in that
// part's colour (working/tone_colours.h).
enum class Tone { Plain, Plane1, Plane2, Line };

// A number as the working writes it: an optional minus, then `whole` (an integer, or a
// terminating decimal with the regional separator), times √root when root is not empty, over
// the denominator when it is not empty. With a root, whole "1" is not written: √6/6.
struct ShownNumber {
  bool negative = false;
  std::string whole;
  std::string root;
  std::string denominator;
};

enum class PieceKind {
  Words,     // Slovene text between formulas
  Name,      // a variable or a point's name: x, t, φ, n with subscript 1
  Operator,  // =, +, −, ×, ·, (, ), ;, |, …
  Number,
  Quotient,  // over / under, for fractions of expressions
};

// One piece of a line. Formulas are runs of pieces other than Words.
struct Piece {
  PieceKind kind = PieceKind::Words;
  std::string text;       // Words, Name and Operator
  std::string subscript;  // a Name's index, "1" in n₁; may be empty
  ShownNumber number;     // Number
  std::vector<Piece> over;
  std::vector<Piece> under;
};

// One line (a sentence, a formula, or both) of the working, in one part's colour.
struct WorkingLine {
  Tone tone = Tone::Plain;
  std::vector<Piece> pieces;
};

struct WorkingSection {
  std::string heading;
  Tone tone = Tone::Plain;
  std::vector<WorkingLine> lines;
};

struct Working {
  std::vector<WorkingSection> sections;
  // The first field, in reading order, whose text is not a number, when there is one; the
  // working then only says so.
  std::optional<int> unreadableField;
};

// The fields' accessible names in reading order ("Ravnina 1, T1, X" …), as the window has them.
using CoordinateFieldNames = std::array<std::string, kCoordinateFieldCount>;

// The longest coordinates the working computes exactly: when all eighteen written as integers
// over one power of ten would need more digits than this, the working says that the numbers
// are too long to show exactly, at once. Below it, the working takes well under a second.
inline constexpr long long kExactDigitLimit = 2000;

// The working for what is in the fields, the texts read with the given decimal separator
// exactly as the draw button reads them; numbers shown with the same separator.
Working WorkOut(const CoordinateTexts& texts, std::string_view decimalSeparator,
                const CoordinateFieldNames& fieldNames);

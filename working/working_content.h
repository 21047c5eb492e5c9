// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working's structured content: sections of lines of pieces (words, names, operators,
// numbers, quotients), each in the colour of the part of the picture it belongs to. What the
// working computes (working.h) and what each display renders (plain_text.h, mathml.h,
// rich_text.h) meet here.

#include <optional>
#include <string>
#include <vector>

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

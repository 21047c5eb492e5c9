// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working as plain Unicode text: what "Kopiraj" puts on the clipboard, and what Win32
// shows. Fractions a/b, roots with √, vectors (a; b; c), subscripts as ₁ ₂ ₃.

#include <string>
#include <vector>

#include "working/working.h"

// The headings and lines, one a line, a blank line between sections; "\n" line ends.
std::string PlainText(const Working& working);

// The plain text's lines (without their "\n"), each in the tone of the part of the picture it
// belongs to: for a display that colours plain text.
struct PlainLine {
  std::string text;
  Tone tone = Tone::Plain;
};
std::vector<PlainLine> PlainLines(const Working& working);

// One number as the plain text writes it: "−3√6/6".
std::string PlainNumber(const ShownNumber& number);

// Whether the part of a quotient written on one line needs brackets: all but a single name, a
// whole number or a root without a sign, and |…|.
bool NeedsBrackets(const std::vector<Piece>& pieces);

// A name with its subscript in Unicode subscript digits: "n₁".
std::string PlainName(const std::string& name, const std::string& subscript);

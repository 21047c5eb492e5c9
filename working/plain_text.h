// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working as plain Unicode text: what "Kopiraj" puts on the clipboard, and what Win32
// shows. Fractions a/b, roots with √, vectors (a; b; c), subscripts as ₁ ₂ ₃.

#include <string>
#include <vector>

#include "working/working.h"

// The headings and lines, one a line, a blank line between sections; "\n" line ends.
std::string PlainText(const Working& working);

// The pieces of one line as plain text: "n₁ = (−2; 3; 2)".
std::string PlainPieces(const std::vector<Piece>& pieces);

// Gives each of the plain text's lines, without its "\n", to `line(text, tone)`, with the tone of
// the part of the picture it belongs to: for a display that colours plain text.
template <class LineSink>
void ForEachPlainLine(const Working& working, LineSink&& line) {
  bool first = true;
  for (const WorkingSection& section : working.sections) {
    if (!first) line(std::string(), Tone::Plain);  // between sections
    first = false;
    line(section.heading, section.tone);
    for (const WorkingLine& l : section.lines) line(PlainPieces(l.pieces), l.tone);
  }
}

// One number as the plain text writes it: "−3√6/6".
std::string PlainNumber(const ShownNumber& number);

// Whether the part of a quotient written on one line needs brackets: all but a single name, a
// whole number or a root without a sign, and |…|.
bool NeedsBrackets(const std::vector<Piece>& pieces);

// A name with its subscript in Unicode subscript digits: "n₁".
std::string PlainName(const std::string& name, const std::string& subscript);

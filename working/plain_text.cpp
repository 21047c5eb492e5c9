// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/plain_text.h"

#include <algorithm>

namespace {

// Top or bottom of a quotient, put in brackets when a one-line a/b would misread it, as in (a +
// b)/c.
std::string Bracketed(const std::vector<Piece>& pieces) {
  const std::string text = PlainPieces(pieces);
  return NeedsBrackets(pieces) ? "(" + text + ")" : text;
}

}  // namespace

std::string PlainPieces(const std::vector<Piece>& pieces) {
  std::string text;
  // The piece written just before, used only to put a space between two consecutive names.
  const Piece* previous = nullptr;
  for (const Piece& piece : pieces) {
    switch (piece.kind) {
      case PieceKind::Words:
      case PieceKind::Operator: text += piece.text; break;
      case PieceKind::Name:
        // "cos φ", but "2x".
        if (previous && previous->kind == PieceKind::Name) text += ' ';
        text += PlainName(piece.text, piece.subscript);
        break;
      case PieceKind::Number: text += PlainNumber(piece.number); break;
      // Quotients are written inline with a slash, each side bracketed as needed; nested quotients
      // recurse through Bracketed.
      case PieceKind::Quotient: text += Bracketed(piece.over) + "/" + Bracketed(piece.under); break;
    }
    previous = &piece;
  }
  return text;
}

// Sign, then coefficient (left out when it is 1 before a root), then root, then denominator.
// Negative with whole 3, root 6 and denominator 6 gives −3√6/6, using the Unicode minus rather
// than a hyphen.
std::string PlainNumber(const ShownNumber& number) {
  std::string text = number.negative ? "−" : "";
  if (number.root.empty() || number.whole != "1") text += number.whole;
  if (!number.root.empty()) text += "√" + number.root;
  if (!number.denominator.empty()) text += "/" + number.denominator;
  return text;
}

// Each subscript character must be an ASCII digit, because it indexes the ten-entry table
// directly.
std::string PlainName(const std::string& name, const std::string& subscript) {
  static const char* const kSubscriptDigits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
  std::string text = name;
  for (const char digit : subscript) text += kSubscriptDigits[digit - '0'];
  return text;
}

bool NeedsBrackets(const std::vector<Piece>& pieces) {
  const auto isBar = [](const Piece& p) { return p.kind == PieceKind::Operator && p.text == "|"; };
  // |…| closes itself.
  if (pieces.size() >= 3 && isBar(pieces.front()) && isBar(pieces.back()) &&
      std::count_if(pieces.begin(), pieces.end(), isBar) == 2) {
    return false;
  }
  // Anything else made of several pieces, or of none, gets brackets.
  if (pieces.size() != 1) return true;
  const Piece& piece = pieces[0];
  if (piece.kind == PieceKind::Name) return false;
  if (piece.kind != PieceKind::Number) return true;
  const ShownNumber& n = piece.number;
  // 7 and √3 stand alone; −7, 2√3 and 1/3 do not.
  return n.negative || !n.denominator.empty() || (!n.root.empty() && n.whole != "1");
}

// Every line ends in '\n', the last one included; the tones are ignored here.
std::string PlainText(const Working& working) {
  std::string text;
  ForEachPlainLine(working, [&text](const std::string& line, Tone) { text += line + '\n'; });
  return text;
}

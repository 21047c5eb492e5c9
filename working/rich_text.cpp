// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/rich_text.h"

#include "working/markup.h"
#include "working/plain_text.h"
#include "working/tone_colours.h"

namespace {

// Declared ahead because Bracketed and Pieces call each other for nested quotients.
std::string Pieces(const std::vector<Piece>& pieces);

// The same bracketing rule as the plain text, applied to the HTML form of the pieces.
std::string Bracketed(const std::vector<Piece>& pieces) {
  const std::string text = Pieces(pieces);
  return NeedsBrackets(pieces) ? "(" + text + ")" : text;
}

// Variables in italics, as printed mathematics has them; cos and ℝ upright.
bool IsVariable(const std::string& name) {
  return (name.size() == 1 && name[0] >= 'A' && name[0] <= 'z') || name == "φ";
}

std::string Pieces(const std::vector<Piece>& pieces) {
  std::string html;
  const Piece* previous = nullptr;
  for (const Piece& piece : pieces) {
    switch (piece.kind) {
      case PieceKind::Words:
      case PieceKind::Operator: html += EscapedHtml(piece.text); break;
      case PieceKind::Name:
        if (previous && previous->kind == PieceKind::Name) html += ' ';
        // Only variables go in italics. The subscript is written outside the italics, as <sub>.
        html += IsVariable(piece.text) ? "<i>" + EscapedHtml(piece.text) + "</i>"
                                       : EscapedHtml(piece.text);
        if (!piece.subscript.empty()) html += "<sub>" + piece.subscript + "</sub>";
        break;
      // Numbers reuse the plain text's form (√, /, Unicode minus), escaped for HTML.
      case PieceKind::Number: html += EscapedHtml(PlainNumber(piece.number)); break;
      case PieceKind::Quotient: html += Bracketed(piece.over) + "/" + Bracketed(piece.under); break;
    }
    previous = &piece;
  }
  return html;
}

}  // namespace

// Unlike the MathML fragment, the colour is written inline in each element's style, and sections
// get no wrapping element.
std::string RichText(const Working& working) {
  std::string html;
  for (const WorkingSection& section : working.sections) {
    html += "<h3 style=\"color:" + ToneColourText(section.tone) + "\">" +
            EscapedHtml(section.heading) + "</h3>";
    for (const WorkingLine& line : section.lines) {
      html +=
          "<p style=\"color:" + ToneColourText(line.tone) + "\">" + Pieces(line.pieces) + "</p>";
    }
  }
  return html;
}

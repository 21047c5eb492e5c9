// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/mathml.h"

#include "working/markup.h"
#include "working/tone_colours.h"

namespace {

// Wraps the content in the tag pair without escaping it, so callers escape any text first.
std::string Element(const char* tag, const std::string& content) {
  return std::string("<") + tag + ">" + content + "</" + tag + ">";
}

// A coefficient of 1 is dropped only in front of a root, so √3 shows without a 1. A fraction puts
// the coefficient and root over the denominator. The sign then wraps everything in an mrow behind
// an mo minus, so −3√6/6 becomes mrow(mo −, mfrac(mrow(mn 3, msqrt 6), mn 6)).
std::string Number(const ShownNumber& number) {
  std::string value =
      number.root.empty() || number.whole != "1" ? Element("mn", EscapedHtml(number.whole)) : "";
  if (!number.root.empty()) value += Element("msqrt", Element("mn", number.root));
  if (!number.denominator.empty()) {
    value = "<mfrac>" + Element("mrow", value) + Element("mn", number.denominator) + "</mfrac>";
  }
  return number.negative ? Element("mrow", Element("mo", "−") + value) : value;
}

std::string Formula(const std::vector<Piece>& pieces) {
  std::string math;
  for (const Piece& piece : pieces) {
    switch (piece.kind) {
      case PieceKind::Words: math += Element("mtext", EscapedHtml(piece.text)); break;
      // Operator texts carry the spaces the plain text needs. MathML spaces operators itself, so
      // they are trimmed.
      case PieceKind::Operator: math += Element("mo", EscapedHtml(Trimmed(piece.text))); break;
      case PieceKind::Name: {
        const std::string name = Element("mi", EscapedHtml(piece.text));
        math += piece.subscript.empty()
                    ? name
                    : "<msub>" + name + Element("mn", piece.subscript) + "</msub>";
        break;
      }
      case PieceKind::Number: math += Number(piece.number); break;
      // Over and under are rendered recursively, so quotients may nest to any depth.
      case PieceKind::Quotient:
        math += "<mfrac>" + Element("mrow", Formula(piece.over)) +
                Element("mrow", Formula(piece.under)) + "</mfrac>";
        break;
    }
  }
  return math;
}

// Words as text, each run of formula pieces as one <math> element.
std::string Line(const std::vector<Piece>& pieces) {
  std::string html;
  std::vector<Piece> run;
  // Each Words piece closes the open formula run, so every stretch of formula pieces between words
  // becomes its own math element. The final flush after the loop writes a run that ends the line.
  const auto flush = [&] {
    if (run.empty()) return;
    html += "<math>" + Element("mrow", Formula(run)) + "</math>";
    run.clear();
  };
  for (const Piece& piece : pieces) {
    if (piece.kind == PieceKind::Words) {
      flush();
      html += EscapedHtml(piece.text);
    } else {
      run.push_back(piece);
    }
  }
  flush();
  return html;
}

}  // namespace

// Tones become class names rather than inline colours; the page's style sheet supplies the
// colours.
std::string MathMlHtml(const Working& working) {
  std::string html;
  for (const WorkingSection& section : working.sections) {
    html += "<section><h3 class=\"" + ToneClass(section.tone) + "\">" +
            EscapedHtml(section.heading) + "</h3>";
    for (const WorkingLine& line : section.lines) {
      html += "<p class=\"" + ToneClass(line.tone) + "\">" + Line(line.pieces) + "</p>";
    }
    html += "</section>";
  }
  return html;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/working.h"

#include <utility>

#include "geometry/conversion_message.h"
#include "working/angle.h"
#include "working/exact_solution.h"

namespace {

using Pieces = std::vector<Piece>;

Piece Words(std::string text) { return {PieceKind::Words, std::move(text), "", {}, {}, {}}; }
Piece Name(std::string name, std::string subscript = "") {
  return {PieceKind::Name, std::move(name), std::move(subscript), {}, {}, {}};
}
// Operators carry the spaces around them that the plain text writes.
Piece Operator(std::string text) { return {PieceKind::Operator, std::move(text), "", {}, {}, {}}; }
Piece Number(ShownNumber number) { return {PieceKind::Number, "", "", std::move(number), {}, {}}; }
Piece Quotient(Pieces over, Pieces under) {
  return {PieceKind::Quotient, "", "", {}, std::move(over), std::move(under)};
}

void Append(Pieces& to, const Pieces& more) { to.insert(to.end(), more.begin(), more.end()); }

Pieces Join(std::initializer_list<Pieces> parts) {
  Pieces all;
  for (const Pieces& part : parts) Append(all, part);
  return all;
}

// The working's parts in the order they are shown, and their context.
class Writer {
 public:
  Writer(const ExactSolution& solution, std::string_view separator)
      : s_(solution), separator_(separator) {}

  ShownNumber Value(const Integer& scaled, long long power) const {
    return Shown(Scaled(scaled, power), separator_);
  }

  // (x; y; z) with each component the integer times 10^power.
  Pieces Vector(const IntegerVector& v, long long power) const {
    return {Operator("("),  Number(Value(v.x, power)), Operator("; "), Number(Value(v.y, power)),
            Operator("; "), Number(Value(v.z, power)), Operator(")")};
  }

  Pieces FractionVector(const std::array<Fraction, 3>& v) const {
    return {Operator("("),  Number(Shown(v[0], separator_)),
            Operator("; "), Number(Shown(v[1], separator_)),
            Operator("; "), Number(Shown(v[2], separator_)),
            Operator(")")};
  }

  // a x + b y + c z = d, integers a, b, c; terms with 0 left out, 1 not written.
  Pieces Equation(const ExactPlane& plane) const {
    Pieces pieces;
    const std::pair<const Integer*, const char*> terms[] = {
        {&plane.reduced.x, "x"}, {&plane.reduced.y, "y"}, {&plane.reduced.z, "z"}};
    for (const auto& [k, name] : terms) AppendTerm(pieces, *k, Name(name));
    pieces.push_back(Operator(" = "));
    pieces.push_back(Number(Value(plane.d, s_.scale)));
    return pieces;
  }

  WorkingSection PlaneSection(const ExactPlane& plane, int index, Tone tone) const {
    const std::string k = std::to_string(index);
    WorkingSection section{"Ravnina " + k, tone, {}};
    const auto line = [&](Pieces pieces) { section.lines.push_back({tone, std::move(pieces)}); };
    const Pieces u = {Name("T", "2"), Operator(" − "), Name("T", "1")};
    const Pieces v = {Name("T", "3"), Operator(" − "), Name("T", "1")};
    line(Join({u, {Operator(" = ")}, Vector(plane.fromT1ToT2, s_.scale)}));
    line(Join({v, {Operator(" = ")}, Vector(plane.fromT1ToT3, s_.scale)}));
    line(Join({{Name("n", k), Operator(" = "), Operator("(")},
               u,
               {Operator(")"), Operator(" × "), Operator("(")},
               v,
               {Operator(")"), Operator(" = ")},
               Vector(plane.normal, 2 * s_.scale)}));
    switch (plane.kind) {
      case PlaneKind::EqualPoints: {
        const auto [a, b] = plane.equalPoints;
        line({Words("Točki "), Name("T", std::to_string(a)), Words(" in "),
              Name("T", std::to_string(b)), Words(" sovpadata, zato točke ravnine ne določajo.")});
        return section;
      }
      case PlaneKind::OneLine:
        line({Words("Točke "), Name("T", "1"), Words(", "), Name("T", "2"), Words(" in "),
              Name("T", "3"), Words(" ležijo na isti premici, zato ravnine ne določajo.")});
        return section;
      case PlaneKind::Plane: break;
    }
    line(Join({{Words("Normalni vektor, okrajšan na tuja si cela števila: "), Name("n", k),
                Operator(" = ")},
               Vector(plane.reduced, 0)}));
    line(Join({{Words("Enačba ravnine: ")}, Equation(plane)}));
    if (plane.d == 0) line({Words("Ravnina gre skozi izhodišče.")});
    return section;
  }

  WorkingSection LineSection() const {
    WorkingSection section{"Presečna premica", Tone::Line, {}};
    const auto line = [&](Pieces pieces) {
      section.lines.push_back({Tone::Line, std::move(pieces)});
    };
    const Pieces n1 = {Name("n", "1")};
    const Pieces n2 = {Name("n", "2")};
    line(Join({{Name("s"), Operator(" = ")},
               n1,
               {Operator(" × ")},
               n2,
               {Operator(" = ")},
               Vector(s_.cross, 0)}));
    if (s_.line == LineKind::SamePlane) {
      line(
          {Words("Normali sta vzporedni in obe enačbi opisujeta isto ravnino: ravnini sta "
                 "enaki, zato se ne sekata v eni premici.")});
      return section;
    }
    if (s_.line == LineKind::Parallel) {
      // |d1 − d2| / (k√m) = |d1 − d2|·√m / (k·m)
      const RootNumber norm = SquareRoot(s_.squared1);
      const Integer& k = norm.coefficient.numerator;
      const RootNumber gap{
          Reduced(s_.gapTimesNorm.numerator, s_.gapTimesNorm.denominator * k * norm.radicand),
          norm.radicand};
      line({Words("Ravnini sta vzporedni in se ne sekata.")});
      line(
          {Words("Razdalja med njima: "), Name("d"), Operator(" = "),
           Quotient({Operator("|"), Name("d", "1"), Operator(" − "), Name("d", "2"), Operator("|")},
                    {Operator("|"), Name("n", "1"), Operator("|")}),
           Operator(" = "),
           Quotient({Number(Shown(s_.gapTimesNorm, separator_))},
                    {Number(Shown(norm, separator_))}),
           Operator(" = "), Number(Shown(gap, separator_))});
      line({Words("(Enačbi sta zapisani z istim normalnim vektorjem.)")});
      return section;
    }
    line(Join(
        {{Words("Smerni vektor, okrajšan na tuja si cela števila: "), Name("s"), Operator(" = ")},
         Vector(s_.direction, 0)}));
    line(Join({{Words("Točka premice, najbližja izhodišču (na obeh ravninah in "), Name("s"),
                Operator(" · "), Name("P"), Operator(" = "), Number(Shown(Integer(0))),
                Words("): "), Name("P"), Operator(" = ")},
               FractionVector(s_.nearest)}));
    line(Join({{Words("Parametrične enačbe: ")}, Parametric()}));
    line(Join({{Words("Kanonska oblika: ")}, Canonical()}));
    if (s_.distance.coefficient.numerator == 0) {
      line({Words("Premica gre skozi izhodišče.")});
    } else {
      line({Words("Razdalja premice od izhodišča: "), Operator("|"), Name("P"), Operator("|"),
            Operator(" = "), Number(Shown(s_.distance, separator_))});
    }
    if (s_.direction.z == 0) {
      line({Words("Slika ni izrisana, ker je premica vzporedna z ravnino XY: risanje potrebuje "
                  "njeno presečišče z ravnino "),
            Name("z"), Operator(" = "), Number(Shown(Integer(0))), Words(".")});
    }
    return section;
  }

  WorkingSection AngleSection() const {
    WorkingSection section{"Kot med ravninama", Tone::Plain, {}};
    const auto line = [&](Pieces pieces) {
      section.lines.push_back({Tone::Plain, std::move(pieces)});
    };
    const Integer absoluteDot = Magnitude(s_.dot);
    // cos φ = |n1·n2| / √(|n1|²·|n2|²), the root taken out of the denominator.
    RootNumber cosine = SquareRoot(s_.squared1 * s_.squared2);
    cosine.coefficient =
        Reduced(absoluteDot * cosine.coefficient.numerator, s_.squared1 * s_.squared2);
    const Pieces magnitude1 = {Operator("|"), Name("n", "1"), Operator("|")};
    const Pieces magnitude2 = {Operator("|"), Name("n", "2"), Operator("|")};
    line({Name("cos"), Name("φ"), Operator(" = "),
          Quotient({Operator("|"), Name("n", "1"), Operator(" · "), Name("n", "2"), Operator("|")},
                   Join({magnitude1, {Operator(" · ")}, magnitude2})),
          Operator(" = "),
          Quotient({Number(Shown(absoluteDot))},
                   {Number(Shown(SquareRoot(s_.squared1), separator_)), Operator(" · "),
                    Number(Shown(SquareRoot(s_.squared2), separator_))}),
          Operator(" = "), Number(Shown(cosine, separator_))});
    if (s_.dot == 0) {
      line({Words("Ravnini sta pravokotni: "), Name("φ"), Operator(" = "),
            Number(Shown(Integer(90))), Operator("°")});
    } else {
      const Integer crossSquared = s_.squared1 * s_.squared2 - s_.dot * s_.dot;
      line({Name("φ"), Operator(" ≈ "),
            Number({false, DegreesText(crossSquared, absoluteDot, separator_), "", ""}),
            Operator("°")});
    }
    return section;
  }

 private:
  void AppendTerm(Pieces& pieces, const Integer& k, Piece name) const {
    if (k == 0) return;
    if (pieces.empty()) {
      if (k < 0) pieces.push_back(Operator("−"));
    } else {
      pieces.push_back(Operator(k < 0 ? " − " : " + "));
    }
    if (k != 1 && k != -1) pieces.push_back(Number(Shown(Magnitude(k))));
    pieces.push_back(std::move(name));
  }

  // x = p + s t for each coordinate, then t ∈ ℝ.
  Pieces Parametric() const {
    Pieces pieces;
    const char* const names[] = {"x", "y", "z"};
    const Integer* const direction[] = {&s_.direction.x, &s_.direction.y, &s_.direction.z};
    for (std::size_t i = 0; i < 3; ++i) {
      pieces.push_back(Name(names[i]));
      pieces.push_back(Operator(" = "));
      Pieces right;
      if (s_.nearest[i].numerator != 0) right.push_back(Number(Shown(s_.nearest[i], separator_)));
      AppendTerm(right, *direction[i], Name("t"));
      if (right.empty()) right.push_back(Number(Shown(Integer(0))));
      Append(pieces, right);
      pieces.push_back(Operator(", "));
    }
    Append(pieces, {Name("t"), Operator(" ∈ "), Name("ℝ")});
    return pieces;
  }

  // (x − p)/s for the components where s ≠ 0, joined by =; x = p for the others.
  Pieces Canonical() const {
    Pieces ratios;
    Pieces constants;
    const char* const names[] = {"x", "y", "z"};
    const Integer* const direction[] = {&s_.direction.x, &s_.direction.y, &s_.direction.z};
    for (std::size_t i = 0; i < 3; ++i) {
      const Fraction& p = s_.nearest[i];
      if (*direction[i] == 0) {
        if (!constants.empty()) constants.push_back(Operator(", "));
        Append(constants, {Name(names[i]), Operator(" = "), Number(Shown(p, separator_))});
        continue;
      }
      Pieces over = {Name(names[i])};
      if (p.numerator != 0) {
        ShownNumber magnitude = Shown(p, separator_);
        magnitude.negative = false;
        over.push_back(Operator(p.numerator < 0 ? " + " : " − "));
        over.push_back(Number(magnitude));
      }
      if (!ratios.empty()) ratios.push_back(Operator(" = "));
      ratios.push_back(Quotient(std::move(over), {Number(Shown(*direction[i]))}));
    }
    // A single ratio says nothing: the line is then given by the other two coordinates alone.
    if (ratios.size() == 1) ratios.clear();
    if (!ratios.empty() && !constants.empty()) ratios.push_back(Operator(", "));
    Append(ratios, constants);
    return ratios;
  }

  const ExactSolution& s_;
  std::string separator_;
};

Working Saying(std::vector<Piece> pieces) {
  Working working;
  working.sections.push_back({"Izračun", Tone::Plain, {{Tone::Plain, std::move(pieces)}}});
  return working;
}

}  // namespace

Working WorkOut(const CoordinateTexts& texts, std::string_view decimalSeparator,
                const CoordinateFieldNames& fieldNames) {
  TypedCoordinates coordinates;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::optional<TypedDecimal> value = ReadTypedDecimal(texts[i], decimalSeparator);
    if (!value) {
      Working working = Saying({Words("Polja »" + fieldNames[i] + "« ni mogoče prebrati: " +
                                      ConversionErrorMessage(texts[i], decimalSeparator))});
      working.unreadableField = static_cast<int>(i);
      return working;
    }
    coordinates[i] = *value;
  }
  const std::optional<ExactSolution> solution = SolveExactly(coordinates);
  if (!solution) {
    return Saying(
        {Words("Števila so predolga, da bi izračun pokazali natančno: zapisana kot "
               "cela števila z istim številom decimalk bi imela več kot " +
               std::to_string(kExactDigitLimit) + " števk.")});
  }
  const Writer writer(*solution, decimalSeparator);
  Working working;
  working.sections.push_back(writer.PlaneSection(solution->plane1, 1, Tone::Plane1));
  working.sections.push_back(writer.PlaneSection(solution->plane2, 2, Tone::Plane2));
  if (solution->line == LineKind::NoPlane) {
    working.sections.push_back(
        {"Presečna premica",
         Tone::Line,
         {{Tone::Line, {Words("Ker vsaj ena ravnina ni določena, presečne premice ni.")}}}});
    return working;
  }
  working.sections.push_back(writer.LineSection());
  if (solution->line == LineKind::Line) working.sections.push_back(writer.AngleSection());
  return working;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/working.h"

#include <iterator>
#include <utility>

#include "geometry/conversion_message.h"
#include "working/angle.h"
#include "working/exact_solution.h"

namespace {

using Pieces = std::vector<Piece>;

// A run of pieces, built one call per piece: each piece is made in place in the run. A braced
// list of pieces is written out by the compiler as an inline copy of every piece, which made the
// working the largest code of the web page.
class Run {
 public:
  // Only a view of the separator is kept, so the string it views must outlive the run. Writer
  // hands out views of its own copy.
  explicit Run(std::string_view separator) : separator_(separator) {}

  Run& Words(std::string_view text) { return Text(PieceKind::Words, text); }
  // The subscript is set on the piece Text has just appended.
  Run& Name(std::string_view name, std::string_view subscript = {}) {
    Text(PieceKind::Name, name);
    pieces_.back().subscript = subscript;
    return *this;
  }
  // Operators carry the spaces around them that the plain text writes.
  Run& Op(std::string_view text) { return Text(PieceKind::Operator, text); }

  // The piece is built in place at the end of the run, then filled, and no Piece is copied.
  Run& Number(ShownNumber number) {
    Piece& piece = pieces_.emplace_back();
    piece.kind = PieceKind::Number;
    piece.number = std::move(number);
    return *this;
  }
  // Integers have no decimal part, so only fractions and roots need the separator.
  Run& Number(int value) { return Number(Shown(Integer(value))); }
  Run& Number(const Integer& value) { return Number(Shown(value)); }
  Run& Number(const Fraction& value) { return Number(Shown(value, separator_)); }
  Run& Number(const RootNumber& value) { return Number(Shown(value, separator_)); }

  // Over / under; both runs are taken.
  Run& Quotient(Run& over, Run& under) {
    // Take moves both runs' pieces into the quotient. Chained calls on New() return Run&, which is
    // how temporaries can be passed here.
    Piece& piece = pieces_.emplace_back();
    piece.kind = PieceKind::Quotient;
    piece.over = over.Take();
    piece.under = under.Take();
    return *this;
  }

  // The pieces of another run, taken.
  Run& Then(Run& more) {
    // Moves the other run's pieces onto the end; clearing afterwards leaves the other run empty
    // and reusable.
    pieces_.insert(pieces_.end(), std::make_move_iterator(more.pieces_.begin()),
                   std::make_move_iterator(more.pieces_.end()));
    more.pieces_.clear();
    return *this;
  }
  // Lets a temporary from New() or Difference be appended directly.
  Run& Then(Run&& more) { return Then(more); }

  bool Empty() const { return pieces_.empty(); }
  std::size_t Size() const { return pieces_.size(); }
  void Clear() { pieces_.clear(); }
  Pieces Take() { return std::move(pieces_); }

 private:
  Run& Text(PieceKind kind, std::string_view text) {
    Piece& piece = pieces_.emplace_back();
    piece.kind = kind;
    piece.text = text;
    return *this;
  }

  std::string_view separator_;
  Pieces pieces_;
};

// One line of the section, in the section's colour.
void AddLine(WorkingSection& section, Run& run) {
  // The run's pieces are taken, so the same run cannot add its pieces to two lines.
  section.lines.push_back({section.tone, run.Take()});
}

// The working's parts in the order they are shown, and their context.
class Writer {
 public:
  // The solution is held by reference and must outlive the writer, as it does in WorkOut. The
  // separator is copied so that runs' views of it stay valid.
  Writer(const ExactSolution& solution, std::string_view separator)
      : s_(solution), separator_(separator) {}

  WorkingSection PlaneSection(const ExactPlane& plane, int index, Tone tone) const {
    const std::string k = std::to_string(index);
    WorkingSection section{"Ravnina " + k, tone, {}};
    // The differences and the normal are shown for every kind, before the switch, so a degenerate
    // plane still shows its zero normal. The normal uses power 2·scale because it multiplies two
    // scaled differences.
    AddLine(section, Vector(Difference("2").Op(" = "), plane.fromT1ToT2, s_.scale));
    AddLine(section, Vector(Difference("3").Op(" = "), plane.fromT1ToT3, s_.scale));
    AddLine(section, Vector(New()
                                .Name("n", k)
                                .Op(" = ")
                                .Op("(")
                                .Then(Difference("2"))
                                .Op(")")
                                .Op(" × ")
                                .Op("(")
                                .Then(Difference("3"))
                                .Op(")")
                                .Op(" = "),
                            plane.normal, 2 * s_.scale));
    switch (plane.kind) {
      case PlaneKind::EqualPoints: {
        // The 1-based indices of the first coinciding pair, from PlaneThrough.
        const auto [a, b] = plane.equalPoints;
        AddLine(section, New()
                             .Words("Točki ")
                             .Name("T", std::to_string(a))
                             .Words(" in ")
                             .Name("T", std::to_string(b))
                             .Words(" sovpadata, zato točke ravnine ne določajo."));
        return section;
      }
      case PlaneKind::OneLine:
        AddLine(section, New()
                             .Words("Točke ")
                             .Name("T", "1")
                             .Words(", ")
                             .Name("T", "2")
                             .Words(" in ")
                             .Name("T", "3")
                             .Words(" ležijo na isti premici, zato ravnine ne določajo."));
        return section;
      case PlaneKind::Plane: break;
    }
    // Only PlaneKind::Plane reaches here, so reduced is non-zero and d is meaningful.
    AddLine(section, Vector(New()
                                .Words("Normalni vektor, okrajšan na tuja si cela števila: ")
                                .Name("n", k)
                                .Op(" = "),
                            plane.reduced, 0));
    AddLine(section, Equation(New().Words("Enačba ravnine: "), plane));
    // d = 0 means the origin satisfies the equation.
    if (plane.d == 0) AddLine(section, New().Words("Ravnina gre skozi izhodišče."));
    return section;
  }

  // Called only when both planes exist. The cross product is shown for every remaining kind,
  // because zero is what tells parallel normals apart.
  WorkingSection LineSection() const {
    WorkingSection section{"Presečna premica", Tone::Line, {}};
    AddLine(section,
            Vector(New().Name("s").Op(" = ").Name("n", "1").Op(" × ").Name("n", "2").Op(" = "),
                   s_.cross, 0));
    if (s_.line == LineKind::SamePlane) {
      AddLine(section,
              New().Words("Normali sta vzporedni in obe enačbi opisujeta isto ravnino: ravnini "
                          "sta enaki, zato se ne sekata v eni premici."));
      return section;
    }
    // For n1 = (1,1,0) and |d1 − d2| = 3 at scale 0: norm is 1√2, gapTimesNorm is 3, and gap is
    // 3/(1·2) with radicand 2, shown as 3√2/2.
    if (s_.line == LineKind::Parallel) {
      // |d1 − d2| / (k√m) = |d1 − d2|·√m / (k·m)
      const RootNumber norm = SquareRoot(s_.squared1);
      const Integer& k = norm.coefficient.numerator;
      const RootNumber gap{
          Reduced(s_.gapTimesNorm.numerator, s_.gapTimesNorm.denominator * k * norm.radicand),
          norm.radicand};
      AddLine(section, New().Words("Ravnini sta vzporedni in se ne sekata."));
      AddLine(section, New()
                           .Words("Razdalja med njima: ")
                           .Name("d")
                           .Op(" = ")
                           .Quotient(New().Op("|").Name("d", "1").Op(" − ").Name("d", "2").Op("|"),
                                     New().Op("|").Name("n", "1").Op("|"))
                           .Op(" = ")
                           .Quotient(New().Number(s_.gapTimesNorm), New().Number(norm))
                           .Op(" = ")
                           .Number(gap));
      // True because SolveLine turned the second equation to the first normal's side before taking
      // |d1 − d2|.
      AddLine(section, New().Words("(Enačbi sta zapisani z istim normalnim vektorjem.)"));
      return section;
    }
    AddLine(
        section,
        Vector(New().Words("Smerni vektor, okrajšan na tuja si cela števila: ").Name("s").Op(" = "),
               s_.direction, 0));
    AddLine(section, FractionVector(New()
                                        .Words("Točka premice, najbližja izhodišču (na obeh "
                                               "ravninah in ")
                                        .Name("s")
                                        .Op(" · ")
                                        .Name("P")
                                        .Op(" = ")
                                        .Number(0)
                                        .Words("): ")
                                        .Name("P")
                                        .Op(" = "),
                                    s_.nearest));
    AddLine(section, Parametric(New().Words("Parametrične enačbe: ")));
    AddLine(section, Canonical(New().Words("Kanonska oblika: ")));
    // A zero coefficient means P is the origin, so the line passes through it.
    if (s_.distance.coefficient.numerator == 0) {
      AddLine(section, New().Words("Premica gre skozi izhodišče."));
    } else {
      AddLine(section, New()
                           .Words("Razdalja premice od izhodišča: ")
                           .Op("|")
                           .Name("P")
                           .Op("|")
                           .Op(" = ")
                           .Number(s_.distance));
    }
    // The line shown in the picture needs a point where z = 0, which a direction with z = 0 never
    // reaches.
    if (s_.direction.z == 0) {
      AddLine(section, New()
                           .Words("Slika ni izrisana, ker je premica vzporedna z ravnino XY: "
                                  "risanje potrebuje njeno presečišče z ravnino ")
                           .Name("z")
                           .Op(" = ")
                           .Number(0)
                           .Words("."));
    }
    return section;
  }

  // Added only for LineKind::Line. For n1 = (1,0,0) and n2 = (1,1,0): |n1·n2| = 1 and the product
  // of squares is 2. SquareRoot(2) is 1√2, so the coefficient is 1·1/2 and cos φ = √2/2.
  WorkingSection AngleSection() const {
    WorkingSection section{"Kot med ravninama", Tone::Plain, {}};
    const Integer absoluteDot = Magnitude(s_.dot);
    // cos φ = |n1·n2| / √(|n1|²·|n2|²), the root taken out of the denominator.
    RootNumber cosine = SquareRoot(s_.squared1 * s_.squared2);
    cosine.coefficient =
        Reduced(absoluteDot * cosine.coefficient.numerator, s_.squared1 * s_.squared2);
    AddLine(
        section,
        New()
            .Name("cos")
            .Name("φ")
            .Op(" = ")
            .Quotient(New().Op("|").Name("n", "1").Op(" · ").Name("n", "2").Op("|"),
                      New().Op("|").Name("n", "1").Op("|").Op(" · ").Op("|").Name("n", "2").Op("|"))
            .Op(" = ")
            .Quotient(
                New().Number(absoluteDot),
                New().Number(SquareRoot(s_.squared1)).Op(" · ").Number(SquareRoot(s_.squared2)))
            .Op(" = ")
            .Number(cosine));
    // A zero dot product means the normals are exactly perpendicular, so 90° is written without
    // rounding.
    if (s_.dot == 0) {
      AddLine(section,
              New().Words("Ravnini sta pravokotni: ").Name("φ").Op(" = ").Number(90).Op("°"));
    } else {
      // By Lagrange's identity this is |n1 × n2|², so tan φ = √crossSquared / |n1·n2| holds
      // exactly for the two integers passed.
      const Integer crossSquared = s_.squared1 * s_.squared2 - s_.dot * s_.dot;
      AddLine(section, New()
                           .Name("φ")
                           .Op(" ≈ ")
                           .Number(ShownNumber{
                               false, DegreesText(crossSquared, absoluteDot, separator_), "", ""})
                           .Op("°"));
    }
    return section;
  }

 private:
  // A new run, its numbers shown with the working's separator.
  Run New() const { return Run(separator_); }

  // T_to − T₁
  Run Difference(std::string_view to) const {
    Run run = New();
    run.Name("T", to).Op(" − ").Name("T", "1");
    return run;
  }

  // (x; y; z) with each component the integer times 10^power.
  Run& Vector(Run& run, const IntegerVector& v, long long power) const {
    return run.Op("(")
        .Number(Scaled(v.x, power))
        .Op("; ")
        .Number(Scaled(v.y, power))
        .Op("; ")
        .Number(Scaled(v.z, power))
        .Op(")");
  }

  static Run& FractionVector(Run& run, const std::array<Fraction, 3>& v) {
    return run.Op("(").Number(v[0]).Op("; ").Number(v[1]).Op("; ").Number(v[2]).Op(")");
  }

  // a x + b y + c z = d, integers a, b, c; terms with 0 left out, 1 not written.
  Run& Equation(Run& run, const ExactPlane& plane) const {
    Run left = New();
    AppendTerm(left, plane.reduced.x, "x");
    AppendTerm(left, plane.reduced.y, "y");
    AppendTerm(left, plane.reduced.z, "z");
    // Only d carries the scale; the coefficients are the reduced normal's plain integers.
    return run.Then(left).Op(" = ").Number(Scaled(plane.d, s_.scale));
  }

  // The first term gets a bare "−", later ones " − " or " + ". Coefficients ±1 are written as
  // signs only, so (−1, 2, 0) with x, y, z gives −x + 2y.
  static void AppendTerm(Run& run, const Integer& k, std::string_view name) {
    if (k == 0) return;
    if (run.Empty()) {
      if (k < 0) run.Op("−");
    } else {
      run.Op(k < 0 ? " − " : " + ");
    }
    if (k != 1 && k != -1) run.Number(Magnitude(k));
    run.Name(name);
  }

  // x = p + s t for each coordinate, then t ∈ ℝ.
  Run& Parametric(Run& run) const {
    const char* const names[] = {"x", "y", "z"};
    const Integer* const direction[] = {&s_.direction.x, &s_.direction.y, &s_.direction.z};
    for (std::size_t i = 0; i < 3; ++i) {
      run.Name(names[i]).Op(" = ");
      Run right = New();
      if (s_.nearest[i].numerator != 0) right.Number(s_.nearest[i]);
      AppendTerm(right, *direction[i], "t");
      if (right.Empty()) right.Number(0);
      run.Then(right).Op(", ");
    }
    return run.Name("t").Op(" ∈ ").Name("ℝ");
  }

  // (x − p)/s for the components where s ≠ 0, joined by =; x = p for the others.
  Run& Canonical(Run& run) const {
    Run ratios = New();
    Run constants = New();
    const char* const names[] = {"x", "y", "z"};
    const Integer* const direction[] = {&s_.direction.x, &s_.direction.y, &s_.direction.z};
    for (std::size_t i = 0; i < 3; ++i) {
      const Fraction& p = s_.nearest[i];
      if (*direction[i] == 0) {
        if (!constants.Empty()) constants.Op(", ");
        constants.Name(names[i]).Op(" = ").Number(p);
        continue;
      }
      Run over = New();
      over.Name(names[i]);
      if (p.numerator != 0) {
        // The sign moves into the operator, so x − (−1) is written x + 1.
        ShownNumber magnitude = Shown(p, separator_);
        magnitude.negative = false;
        over.Op(p.numerator < 0 ? " + " : " − ").Number(std::move(magnitude));
      }
      if (!ratios.Empty()) ratios.Op(" = ");
      ratios.Quotient(over, New().Number(*direction[i]));
    }
    // A single ratio says nothing: the line is then given by the other two coordinates alone.
    if (ratios.Size() == 1) ratios.Clear();
    if (!ratios.Empty() && !constants.Empty()) ratios.Op(", ");
    return run.Then(ratios).Then(constants);
  }

  const ExactSolution& s_;
  std::string separator_;
};

// A working of one section holding a single line with one default-made piece, whose text is the
// message. Used when the working stops early.
Working Saying(std::string words) {
  Working working;
  WorkingSection& section = working.sections.emplace_back();
  section.heading = "Izračun";
  section.lines.emplace_back().pieces.emplace_back().text = std::move(words);
  return working;
}

}  // namespace

// Fields are read in order, and reading stops at the first unreadable one.
Working WorkOut(const CoordinateTexts& texts, std::string_view decimalSeparator,
                const CoordinateFieldNames& fieldNames) {
  TypedCoordinates coordinates;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::optional<TypedDecimal> value = ReadTypedDecimal(texts[i], decimalSeparator);
    if (!value) {
      Working working = Saying("Polja »" + fieldNames[i] + "« ni mogoče prebrati: " +
                               ConversionErrorMessage(texts[i], decimalSeparator));
      // The index of the unreadable field, in reading order.
      working.unreadableField = static_cast<int>(i);
      return working;
    }
    coordinates[i] = *value;
  }
  // Returns nothing only when the common-scale width exceeds kExactDigitLimit.
  const std::optional<ExactSolution> solution = SolveExactly(coordinates);
  if (!solution) {
    return Saying(
        "Števila so predolga, da bi izračun pokazali natančno: zapisana kot cela števila z istim "
        "številom decimalk bi imela več kot " +
        std::to_string(kExactDigitLimit) + " števk.");
  }
  const Writer writer(*solution, decimalSeparator);
  Working working;
  working.sections.push_back(writer.PlaneSection(solution->plane1, 1, Tone::Plane1));
  working.sections.push_back(writer.PlaneSection(solution->plane2, 2, Tone::Plane2));
  // A degenerate plane ends the working after its own section, with no line or angle.
  if (solution->line == LineKind::NoPlane) {
    WorkingSection section{"Presečna premica", Tone::Line, {}};
    AddLine(section,
            Run(decimalSeparator).Words("Ker vsaj ena ravnina ni določena, presečne premice ni."));
    working.sections.push_back(std::move(section));
    return working;
  }
  working.sections.push_back(writer.LineSection());
  // The angle is shown only when the planes meet in a line. Same and parallel planes stop after
  // the line section.
  if (solution->line == LineKind::Line) working.sections.push_back(writer.AngleSection());
  return working;
}

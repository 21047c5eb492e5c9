// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/exact_solution.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Subtracts component by component. Exact big integers never overflow, so differences of scaled
// coordinates stay exact at any size.
IntegerVector Minus(const IntegerVector& a, const IntegerVector& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// The right-handed cross product. In exact integers it is zero exactly when the vectors are
// parallel or one of them is zero, so no tolerance is needed.
IntegerVector Cross(const IntegerVector& a, const IntegerVector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Integer Dot(const IntegerVector& a, const IntegerVector& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

IntegerVector Times(const Integer& k, const IntegerVector& v) {
  return {k * v.x, k * v.y, k * v.z};
}

bool IsZero(const IntegerVector& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

bool operator==(const IntegerVector& a, const IntegerVector& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The vector divided by its components' greatest common divisor; zero stays zero.
IntegerVector Coprime(const IntegerVector& v) {
  // The GCD is 0 only when all three components are 0, which is why the zero vector is returned
  // unchanged. Since the divisor is never negative, signs are kept: (4, −6, 10) has divisor 2 and
  // gives (2, −3, 5).
  const Integer divisor = GreatestCommonDivisor(GreatestCommonDivisor(v.x, v.y), v.z);
  if (divisor == 0) return v;
  return {v.x / divisor, v.y / divisor, v.z / divisor};
}

// Empty digits read as 0. The exponent is never below scale, because scale is the smallest
// exponent among non-empty coordinates, so PowerOfTen gets a power ≥ 0. For example, digits 25
// with exponent −1 at scale −3 give 25·10² = 2500.
Integer ScaledInteger(const TypedDecimal& value, long long scale) {
  if (value.digits.empty()) return 0;
  Integer integer = FromDecimalDigits(value.digits);
  integer *= PowerOfTen(value.exponent - scale);
  return value.negative ? Integer(-integer) : integer;
}

// The sentinel survives only when every field is empty. Scale 0 is then used, and every point is
// the origin.
long long CommonScale(const TypedCoordinates& coordinates) {
  long long scale = std::numeric_limits<long long>::max();
  for (const TypedDecimal& c : coordinates) {
    if (!c.digits.empty()) scale = std::min(scale, c.exponent);
  }
  return scale == std::numeric_limits<long long>::max() ? 0 : scale;
}

// A zero normal means the two edges are parallel or one of them is zero. Coinciding points are
// tested first, in the order (1,2), (1,3), (2,3), and the first pair that matches is recorded.
// Only a real plane gets reduced and d. Because reduced is unscaled and t1 is scaled, d carries
// 10^scale.
ExactPlane PlaneThrough(const IntegerVector& t1, const IntegerVector& t2, const IntegerVector& t3) {
  ExactPlane plane;
  plane.fromT1ToT2 = Minus(t2, t1);
  plane.fromT1ToT3 = Minus(t3, t1);
  plane.normal = Cross(plane.fromT1ToT2, plane.fromT1ToT3);
  if (IsZero(plane.normal)) {
    if (t1 == t2 || t1 == t3 || t2 == t3) {
      plane.kind = PlaneKind::EqualPoints;
      plane.equalPoints = t1 == t2   ? std::array{1, 2}
                          : t1 == t3 ? std::array{1, 3}
                                     : std::array{2, 3};
    } else {
      plane.kind = PlaneKind::OneLine;
    }
    return plane;
  }
  plane.reduced = Coprime(plane.normal);
  plane.d = Dot(plane.reduced, t1);
  return plane;
}

// Runs only when both planes are of kind Plane, so both reduced normals are non-zero and coprime.
void SolveLine(ExactSolution& s) {
  const IntegerVector& n1 = s.plane1.reduced;
  const IntegerVector& n2 = s.plane2.reduced;
  s.dot = Dot(n1, n2);
  s.squared1 = Dot(n1, n1);
  s.squared2 = Dot(n2, n2);
  s.cross = Cross(n1, n2);
  if (IsZero(s.cross)) {
    // Coprime normals of one direction are equal or opposite: turn the second equation to
    // the first normal's side before comparing.
    const Integer d2 = n1 == n2 ? s.plane2.d : Integer(-s.plane2.d);
    s.line = d2 == s.plane1.d ? LineKind::SamePlane : LineKind::Parallel;
    // |d1 − d2|·10^scale, so it is zero for SamePlane. Dividing it by |n1| gives the distance
    // between the planes.
    s.gapTimesNorm = Scaled(Magnitude(s.plane1.d - d2), s.scale);
    return;
  }
  s.line = LineKind::Line;
  s.direction = Coprime(s.cross);
  // P = (d1 (n2 × c) + d2 (c × n1)) / |c|² with c = n1 × n2 lies on both planes and c · P = 0:
  // the foot of the perpendicular from the origin.
  const IntegerVector& c = s.cross;
  // For n1 = (1,0,0), d1 = 2, n2 = (0,1,0), d2 = 3 and scale 0, we get c = (0,0,1), n2 × c =
  // (1,0,0) and c × n1 = (0,1,0). That makes sum = (2,3,0) and |c|² = 1, so P = (2,3,0).
  const IntegerVector sum = [&] {
    const IntegerVector a = Times(s.plane1.d, Cross(n2, c));
    const IntegerVector b = Times(s.plane2.d, Cross(c, n1));
    return IntegerVector{a.x + b.x, a.y + b.y, a.z + b.z};
  }();
  const Integer cSquared = Dot(c, c);
  const auto coordinate = [&](const Integer& numerator) {
    const Fraction scaled = Scaled(numerator, s.scale);
    return Reduced(scaled.numerator, scaled.denominator * cSquared);
  };
  s.nearest = {coordinate(sum.x), coordinate(sum.y), coordinate(sum.z)};
  // |P| = 10^scale · √(sum · sum) / |c|²
  s.distance = SquareRoot(Dot(sum, sum));
  const Fraction scaled = Scaled(s.distance.coefficient.numerator, s.scale);
  s.distance.coefficient = Reduced(scaled.numerator, scaled.denominator * cSquared);
}

}  // namespace

// Each coordinate's width is its digit count plus how far its exponent lies above the common
// scale. For 123·10⁰ and 5·10⁻², the scale is −2, the widths are 5 and 1, and the result is 5. If
// every field is empty, the result is 0.
long long ExactWidth(const TypedCoordinates& coordinates) {
  const long long scale = CommonScale(coordinates);
  long long width = 0;
  for (const TypedDecimal& c : coordinates) {
    if (c.digits.empty()) continue;
    // The exponents lie within ±kExponentSaturation and the digits within a text's length.
    width = std::max(width, c.exponent + static_cast<long long>(c.digits.size()) - scale);
  }
  return width;
}

std::optional<ExactSolution> SolveExactly(const TypedCoordinates& coordinates) {
  // The width is checked before any big integer is built, so over-long input never reaches the
  // arithmetic.
  if (ExactWidth(coordinates) > kExactDigitLimit) return std::nullopt;
  ExactSolution s;
  s.scale = CommonScale(coordinates);
  // Three coordinates per point in reading order: the first three points define the first plane,
  // the last three the second.
  std::array<IntegerVector, 6> points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i] = {ScaledInteger(coordinates[3 * i], s.scale),
                 ScaledInteger(coordinates[3 * i + 1], s.scale),
                 ScaledInteger(coordinates[3 * i + 2], s.scale)};
  }
  s.plane1 = PlaneThrough(points[0], points[1], points[2]);
  s.plane2 = PlaneThrough(points[3], points[4], points[5]);
  // If either plane is degenerate, line keeps its default NoPlane and the comparison fields stay
  // zero.
  if (s.plane1.kind == PlaneKind::Plane && s.plane2.kind == PlaneKind::Plane) SolveLine(s);
  return s;
}

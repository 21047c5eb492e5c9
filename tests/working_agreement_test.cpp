// SPDX-License-Identifier: GPL-3.0-or-later
// The exact working against the redraw cycle's doubles over generated scenes: where the cycle
// draws, the exact normals and direction are the cycle's up to a positive factor and the exact
// nearest point is the cycle's C; where the exact working says the picture cannot be drawn,
// the cycle fails too.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "geometry/coordinate_input.h"
#include "geometry/errors.h"
#include "geometry/number_text.h"
#include "geometry/scene.h"
#include "working/exact_solution.h"

namespace {

double ToDouble(const Integer& value) { return value.convert_to<double>(); }
double ToDouble(const Fraction& value) {
  // Both parts stay far inside the double range for the scenes generated here.
  return ToDouble(value.numerator) / ToDouble(value.denominator);
}

Vec3 ToVec3(const IntegerVector& v) { return {ToDouble(v.x), ToDouble(v.y), ToDouble(v.z)}; }

double Norm(const Vec3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// How far two directions are from being positive multiples of each other.
double DirectionGap(const Vec3& a, const Vec3& b) {
  const double na = Norm(a), nb = Norm(b);
  return Norm({a.x / na - b.x / nb, a.y / na - b.y / nb, a.z / na - b.z / nb});
}

// Small integers make every degenerate case common; decimals with up to three places give
// the cycle's doubles rounding to do.
CoordinateTexts Generate(std::mt19937& random, bool smallIntegers, const char* separator) {
  CoordinateTexts texts;
  std::uniform_int_distribution<int> small(-3, 3);
  std::uniform_int_distribution<int> mantissa(-999999, 999999);
  std::uniform_int_distribution<int> places(0, 3);
  for (std::string& text : texts) {
    if (smallIntegers) {
      text = std::to_string(small(random));
      continue;
    }
    const int m = mantissa(random);
    const int p = places(random);
    std::string digits = std::to_string(std::abs(m));
    if (p > 0) {
      digits.insert(
          0, static_cast<std::size_t>(std::max(0, p + 1 - static_cast<int>(digits.size()))), '0');
      digits.insert(digits.size() - static_cast<std::size_t>(p), separator);
    }
    text = (m < 0 ? "-" : "") + digits;
  }
  return texts;
}

TEST(WorkingAgreement, ExactValuesRoundedAreTheCyclesDoubles) {
  std::mt19937 random(24);
  int drawn = 0;
  int refusedBoth = 0;
  for (int scene = 0; scene < 4000; ++scene) {
    const bool smallIntegers = scene % 2 == 0;
    const char* separator = scene % 4 < 2 ? "." : ",";
    const CoordinateTexts texts = Generate(random, smallIntegers, separator);
    SCOPED_TRACE(::testing::Message() << "scene " << scene << ": " << [&] {
      std::string all;
      for (const std::string& t : texts) all += t + " ";
      return all;
    }());

    TypedCoordinates typed;
    for (std::size_t i = 0; i < texts.size(); ++i)
      typed[i] = *ReadTypedDecimal(texts[i], separator);
    const ExactSolution exact = *SolveExactly(typed);
    const bool drawable = exact.line == LineKind::Line && exact.direction.z != 0;

    SceneInput input;
    bool cycleDrew = true;
    try {
      SetDecimalSeparator(separator);
      input = ConvertCoordinates(texts);
      BuildScene(input);
    } catch (const EMathError&) {
      cycleDrew = false;
    }
    if (smallIntegers) {
      // Small integers: the cycle's doubles are exact, so it draws exactly when the line can be.
      EXPECT_EQ(cycleDrew, drawable);
    } else if (!drawable) {
      EXPECT_FALSE(cycleDrew);
    }
    if (!cycleDrew) {
      refusedBoth += !drawable;
      continue;
    }
    ++drawn;
    const SceneGeometry& g = LastSceneGeometry;
    const Plane* const cyclePlanes[] = {&g.plane1, &g.plane2};
    const ExactPlane* const exactPlanes[] = {&exact.plane1, &exact.plane2};
    const Vec3 t1s[] = {input.plane1.t1, input.plane2.t1};
    for (int k = 0; k < 2; ++k) {
      const Vec3 n{cyclePlanes[k]->a, cyclePlanes[k]->b, cyclePlanes[k]->c};
      const Vec3 reduced = ToVec3(exactPlanes[k]->reduced);
      EXPECT_LT(DirectionGap(n, reduced), 1e-12) << "normal " << k + 1;
      // a x + b y + c z + d = 0 against reduced · X = dExact, scaled by |n| / |reduced|.
      const double factor = Norm(n) / Norm(reduced);
      const double dExact = ToDouble(Scaled(exactPlanes[k]->d, exact.scale));
      EXPECT_NEAR(-cyclePlanes[k]->d, factor * dExact, 1e-12 * Norm(n) * (Norm(t1s[k]) + 1))
          << "plane " << k + 1;
    }
    EXPECT_LT(DirectionGap(g.direction, ToVec3(exact.direction)), 1e-12);
    // The cycle's C is the foot of the perpendicular from the origin, as the working's P. The
    // cycle reaches it from the line's point in z = 0, found by Cramer's rule, so its rounding
    // is relative to the size of that rule's terms: a line passing close to the origin far from
    // where it crosses z = 0, or nearly parallel to it, gives a C small beside its error.
    const Vec3 p{ToDouble(exact.nearest[0]), ToDouble(exact.nearest[1]),
                 ToDouble(exact.nearest[2])};
    const Vec3 n1{g.plane1.a, g.plane1.b, g.plane1.c};
    const Vec3 n2{g.plane2.a, g.plane2.b, g.plane2.c};
    // d = −T1 · n is rounded relative to |T1| |n|.
    const double cramerTerms = (Norm(input.plane1.t1) + Norm(input.plane2.t1)) * Norm(n1) *
                               Norm(n2) / std::fabs(g.direction.z);
    const double gap =
        Norm({g.nearestPoint.x - p.x, g.nearestPoint.y - p.y, g.nearestPoint.z - p.z});
    EXPECT_LE(gap, 1e-12 * std::max(Norm(p), cramerTerms)) << "C against P";
  }
  SetDecimalSeparator(".");
  // The generated scenes reach both sides.
  EXPECT_GT(drawn, 1000);
  EXPECT_GT(refusedBoth, 100);
}

}  // namespace

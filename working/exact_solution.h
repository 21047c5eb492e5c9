// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working's arithmetic, exact: both planes through their typed points, and their line.
// All coordinates are taken as integers over one common power of ten, so that the working
// is integer arithmetic throughout, with fractions only where a division makes them.

#include <array>
#include <optional>

#include "geometry/coordinate_input.h"
#include "working/decimal_reading.h"
#include "working/exact_numbers.h"

struct IntegerVector {
  Integer x = 0;
  Integer y = 0;
  Integer z = 0;
};

enum class PlaneKind {
  Plane,        // the three points span a plane
  EqualPoints,  // two of them (at least) are the same point
  OneLine,      // three different points on one line
};

// One plane, each vector scaled: the true value is the integer times the power of ten given.
struct ExactPlane {
  PlaneKind kind = PlaneKind::Plane;
  std::array<int, 2> equalPoints{};  // EqualPoints: the first pair that coincide, 1 to 3
  IntegerVector fromT1ToT2;          // T2 − T1, × 10^scale
  IntegerVector fromT1ToT3;          // T3 − T1, × 10^scale
  IntegerVector normal;              // (T2 − T1) × (T3 − T1), × 10^(2·scale)
  IntegerVector reduced;             // the normal's direction in coprime integers (zero if none)
  Integer d = 0;                     // reduced · T1, × 10^scale: the plane is reduced · X = d
};

enum class LineKind {
  Line,       // the planes meet in a line
  NoPlane,    // a plane's points do not span a plane
  SamePlane,  // both equations describe one plane
  Parallel,   // parallel planes, apart
};

struct ExactSolution {
  long long scale = 0;  // every typed coordinate is an integer times 10^scale
  ExactPlane plane1;
  ExactPlane plane2;
  LineKind line = LineKind::NoPlane;
  Integer dot = 0;                  // reduced normals: n1 · n2
  Integer squared1 = 0;             // |n1|²
  Integer squared2 = 0;             // |n2|²
  IntegerVector cross;              // n1 × n2
  IntegerVector direction;          // the cross product in coprime integers
  std::array<Fraction, 3> nearest;  // the line's point nearest the origin (Line)
  RootNumber distance;              // its distance from the origin (Line)
  Fraction gapTimesNorm;            // Parallel: the distance between the planes times |n1|
};

// Eighteen coordinates in reading order.
using TypedCoordinates = std::array<TypedDecimal, kCoordinateFieldCount>;

// How many digits the eighteen coordinates need as integers over one power of ten.
long long ExactWidth(const TypedCoordinates& coordinates);

// The exact working's numbers; nothing when ExactWidth exceeds kExactDigitLimit.
std::optional<ExactSolution> SolveExactly(const TypedCoordinates& coordinates);

// SPDX-License-Identifier: GPL-3.0-or-later
// The program's fixed orders of operations, pinned to the last bit: the planes, their
// intersection line and the scene's factors; degrees to radians; a point times a matrix; the
// perspective projection.
//
// With small integers every product and sum is exact and any order gives the same double, so
// the examples in scene_test.cpp cannot tell the orders apart. Each case below is an input, found
// by search, on which the fixed order and at least one other order round differently; it names the
// value the fixed order gives and the values the other orders would give. A case fails when the
// program gives anything but the first, so changing an order fails the case.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "geometry/scene.h"
#include "program_state.h"
#include "view/projection.h"
#include "view/view_state.h"

namespace {

using Coordinates = std::array<double, 18>;

// A double's bits (std::bit_cast, which emscripten's standard library does not have yet).
std::uint64_t Bits(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Coordinates with one decimal: their products and sums round.
// Scene A: |C| ≈ 1.03, so L = 200.
constexpr Coordinates kSceneA = {-7.6, -4.9, -0.6, 0.2,  -2.5, -0.5, 0.3,  4.4, 3.9,
                                 -9.4, 4.1,  5.9,  -9.6, 3.6,  -4.7, -5.8, 1.7, -5};
// Scene B: |C| ≈ 318.1, so L = |C|.
constexpr Coordinates kSceneB = {299.3, -7.6, 9.5,  307.4, 7.2,  9.8, 303.7, -9,   -1.2,
                                 297.1, -6.2, -0.4, 296.8, -4.6, 1.9, 292.8, -5.2, 6.5};

SceneInput Input(const Coordinates& c) {
  auto point = [&](std::size_t i) { return Vec3{c[i], c[i + 1], c[i + 2]}; };
  return {{point(0), point(3), point(6)}, {point(9), point(12), point(15)}};
}

// BuildScene on the coordinates, then one value of what it computed.
std::function<double()> Scene(const Coordinates& input, double (*pick)()) {
  return [input, pick] {
    ResetProgramState();
    BuildScene(Input(input));
    return pick();
  };
}

// The point (1.2, −6.1, 1.8, 1) times a matrix whose column 0 is (−0.31, 0.12, −0.28, 4.7):
// its x is (((1.2·−0.31) + (−6.1·0.12)) + 1.8·−0.28) + 1·4.7.
double TransformedX() {
  Matrix4 m;
  m.m[0][0] = -0.31;
  m.m[1][0] = 0.12;
  m.m[2][0] = -0.28;
  m.m[3][0] = 4.7;
  return TransformPoint({1.2, -6.1, 1.8, 1}, m).x;
}

// ProjectScene with the identity as ViewMatrix, zoom 200 and shift (100, −250), on the point
// (−5.7, −5.7, 93.9): screen x = (x / (z / zoom))·100 + shiftX, screen y likewise, then
// flipped.
HPoint Projected() {
  ResetProgramState();
  SetDefaultView();
  ViewMatrix.m = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
  SceneTable.fill({0, 0, 1, 1});
  SceneTable[0] = {-5.7, -5.7, 93.9, 1};
  ProjectScene();
  return SceneTable[0];
}

// BuildViewMatrix(330, 330, 300): 330° is reached from the default −60° by 39 presses.
// (330 · 3.141592) · (1/180) = 0x1.709d0bcd4c071p+2; 330 · (3.141592 / 180), 330 · 3.141592 /
// 180, (330 / 180) · 3.141592 and (330 · (1/180)) · 3.141592 all give 0x1.709d0bcd4c07p+2. The
// sine and cosine are the standard library's, so their values are taken from it here too.
constexpr double kRadians330 = 0x1.709d0bcd4c071p+2;
constexpr double kRadians330Otherwise = 0x1.709d0bcd4c07p+2;
Matrix4 ViewAt330() {
  BuildViewMatrix(330, 330, 300);
  return ViewMatrix;
}

struct OtherOrder {
  std::string order;
  double value;
};

struct OrderCase {
  std::string order;  // the order the program keeps
  std::string observed;
  std::function<double()> observe;
  double expected;
  std::vector<OtherOrder> others;
};

std::string Hex(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%a", v);
  return text;
}

std::vector<OrderCase> Cases() {
  return {
      // The planes.
      {"d = −((T1x·a + T1y·b) + T1z·c)",
       "scene A, first plane's d",
       Scene(kSceneA, [] { return LastSceneGeometry.plane1.d; }),
       -0x1.e7ac083126e9bp+5,
       {{"T1x·a + (T1y·b + T1z·c)", -0x1.e7ac083126e9cp+5},
        {"(T1x·a + T1z·c) + T1y·b", -0x1.e7ac083126e9cp+5}}},
      {"N = (T2 − T1) × (T3 − T1), differences first",
       "scene A, first plane's d",
       Scene(kSceneA, [] { return LastSceneGeometry.plane1.d; }),
       -0x1.e7ac083126e9bp+5,
       {{"N = (T1 × T2 + T2 × T3) + T3 × T1", -0x1.e7ac083126e9ap+5}}},
      // The nearest point: t = −(P0·E) / |E|².
      {"|E|² = (ex·ex + ey·ey) + ez·ez",
       "scene A, nearest point's x",
       Scene(kSceneA, [] { return LastSceneGeometry.nearestPoint.x; }),
       -0x1.7eceb3d7995ep-4,
       {{"ex·ex + (ey·ey + ez·ez)", -0x1.7eceb3d7995dp-4}}},
      // The extent L, from |C| when that is at least 200.
      {"|C|² = (cx·cx + cy·cy) + cz·cz",
       "scene B, point 0's z",
       Scene(kSceneB, [] { return SceneTable[0].z; }),
       -0x1.e5e1f885b24dp-6,
       {{"cx·cx + (cy·cy + cz·cz)", -0x1.e5e1f885b24ep-6}}},
      // The long segment's factor.
      {"k3 = (3·L) / |E|²",
       "scene A, point 10's x",
       Scene(kSceneA, [] { return SceneTable[10].x; }),
       0x1.7c1b1801872ep-4,
       {{"3·(L / |E|²)", 0x1.7c1b1801872e2p-4}}},
      // The patches' factors.
      {"s = (10·L) / |U1|², |U1|² = (U1x·U1x + U1y·U1y) + U1z·U1z",
       "scene A, point 2's x",
       Scene(kSceneA, [] { return SceneTable[2].x; }),
       -0x1.912efc4f42882p-6,
       {{"10·(L / |U1|²)", -0x1.912efc4f42883p-6},
        {"|U1|² = U1x·U1x + (U1y·U1y + U1z·U1z)", -0x1.912efc4f42883p-6}}},
      {"|U2|² = (U2x·U2x + U2y·U2y) + U2z·U2z",
       "scene A, point 6's x",
       Scene(kSceneA, [] { return SceneTable[6].x; }),
       -0x1.ca7a5ce0b4a19p-6,
       {{"U2x·U2x + (U2y·U2y + U2z·U2z)", -0x1.ca7a5ce0b4a1ap-6}}},
      {"p = (5·L) / |U2|²",
       "scene B, point 6's z",
       Scene(kSceneB, [] { return SceneTable[6].z; }),
       0x1.80ce03d3f99p-5,
       {{"5·(L / |U2|²)", 0x1.80ce03d3f9902p-5},
        {"|U2|² = U2x·U2x + (U2y·U2y + U2z·U2z)", 0x1.80ce03d3f9902p-5}}},
      // Degrees × 3.141592, then × 1/180.
      {"alfa in radians = (alfa·3.141592)·(1/180)",
       "ViewMatrix[0][0] = −sin a for alfa 330",
       [] { return ViewAt330().m[0][0]; },
       -std::sin(kRadians330),
       {{"alfa·(3.141592/180), and the other groupings", -std::sin(kRadians330Otherwise)}}},
      {"beta in radians = (beta·3.141592)·(1/180)",
       "ViewMatrix[2][1] = sin b for beta 330",
       [] { return ViewAt330().m[2][1]; },
       std::sin(kRadians330),
       {{"beta·(3.141592/180), and the other groupings", std::sin(kRadians330Otherwise)}}},
      // A row vector times a Matrix4.
      {"p'[j] = ((p0·M0j + p1·M1j) + p2·M2j) + p3·M3j",
       "TransformPoint's x",
       TransformedX,
       0x1.8bc6a7ef9db23p+1,
       {{"(p0·M0j + p1·M1j) + (p2·M2j + p3·M3j)", 0x1.8bc6a7ef9db22p+1},
        {"p0·M0j + (p1·M1j + (p2·M2j + p3·M3j))", 0x1.8bc6a7ef9db22p+1},
        {"((p3·M3j + p2·M2j) + p1·M1j) + p0·M0j", 0x1.8bc6a7ef9db22p+1}}},
      // ProjectScene: perspective x / (z / zoom), then × 100, then + shiftX.
      {"screen x = (x / (z / zoom))·100 + shiftX",
       "ProjectScene's x",
       [] { return Projected().x; },
       -0x1.1683ae35fb17cp+10,
       {{"((x·zoom) / z)·100 + shiftX", -0x1.1683ae35fb17bp+10},
        {"((x / z)·zoom)·100 + shiftX", -0x1.1683ae35fb17bp+10},
        {"((100·zoom)·x) / z + shiftX", -0x1.1683ae35fb17bp+10},
        {"(x·100) / (z / zoom) + shiftX", -0x1.1683ae35fb17bp+10}}},
      {"screen y = −((y / (z / zoom))·100 + shiftY)",
       "ProjectScene's y",
       [] { return Projected().y; },
       0x1.6e03ae35fb17cp+10,
       {{"−(((y·zoom) / z)·100 + shiftY)", 0x1.6e03ae35fb17bp+10},
        {"−(((y / z)·zoom)·100 + shiftY)", 0x1.6e03ae35fb17bp+10},
        {"−(((100·zoom)·y) / z + shiftY)", 0x1.6e03ae35fb17bp+10},
        {"−((y·100) / (z / zoom) + shiftY)", 0x1.6e03ae35fb17bp+10}}},
  };
}

TEST(FixedOrder, EachCaseGivesTheValueOfTheFixedOrder) {
  for (const OrderCase& c : Cases()) {
    const double value = c.observe();
    EXPECT_EQ(Bits(value), Bits(c.expected)) << c.order << " (" << c.observed << "): " << Hex(value)
                                             << " instead of " << Hex(c.expected);
    for (const OtherOrder& other : c.others) {
      if (value == other.value) {
        ADD_FAILURE() << c.order << " (" << c.observed << "): the value " << Hex(value)
                      << " is the one of " << other.order;
      }
    }
  }
}

// Every case tells its order from the others: otherwise it would pin nothing.
TEST(FixedOrder, EachCaseSeparatesTheFixedOrderFromTheOthers) {
  for (const OrderCase& c : Cases()) {
    EXPECT_FALSE(c.others.empty()) << c.order;
    for (const OtherOrder& other : c.others) {
      EXPECT_NE(other.value, c.expected) << c.order << " against " << other.order;
    }
  }
  EXPECT_NE(kRadians330, kRadians330Otherwise);
}

}  // namespace

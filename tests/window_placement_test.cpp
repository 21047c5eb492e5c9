// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_placement.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct Placement {
  const char* what;
  WindowRect available;
  WindowPosition expected;
};

// The main window's designed outer rectangle: 811 × 540 at (193, 181).
constexpr WindowRect kDesigned{193, 181, 811, 540};

TEST(FitWindow, KeepsTheDesignedPlaceOrMovesJustEnoughTopLeftFirst) {
  const Placement cases[] = {
      {"fits", {0, 0, 1280, 1024}, {193, 181}},
      {"fits exactly", {193, 181, 811, 540}, {193, 181}},
      {"right edge over", {0, 0, 1000, 1024}, {189, 181}},
      {"bottom edge over, panel at the bottom", {0, 0, 1280, 700}, {193, 160}},
      // 1366 × 768 at 150 %: 910 × 512 in the window system's units.
      {"taller than the area", {0, 0, 910, 512}, {99, 0}},
      {"wider and taller", {0, 0, 800, 500}, {0, 0}},
      {"panel at the top and left", {60, 200, 1220, 824}, {193, 200}},
      {"area on a second screen", {1280, 0, 1024, 768}, {1280, 181}},
  };
  for (const Placement& c : cases) {
    EXPECT_EQ(FitWindow(kDesigned, c.available), c.expected) << c.what;
  }
}

TEST(FitWindow, ExtremeRectanglesDoNotOverflow) {
  EXPECT_EQ(FitWindow({INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {0, 0, 100, 100}),
            (WindowPosition{0, 0}));
  EXPECT_EQ(FitWindow({INT_MIN, INT_MIN, 10, 10}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}),
            (WindowPosition{INT_MIN, INT_MIN}));
}

}  // namespace

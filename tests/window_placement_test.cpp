// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_placement.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// One case: a label shown on failure, the work area offered, and the outer rectangle FitWindow
// must return for kDesigned.
struct Placement {
  const char* what;
  TRect available;
  TRect expected;
};

// The main window's designed outer rectangle: 811 × 540 at (193, 181).
constexpr TRect kDesigned{193, 181, 193 + 811, 181 + 540};

// A rectangle by its corner and size.
constexpr TRect At(int left, int top, int width, int height) {
  // TRect holds left, top, right and bottom, so right and bottom are the corner plus the size.
  return {left, top, left + width, top + height};
}

// An edge that overflows is moved back by the overflow, as right edge 1004 in an area 1000 wide
// gives left 189; a window larger than the area has its top-left corner pinned to the area's and
// its far edges left outside, as 540 in 512 gives top 0.
TEST(FitWindow, KeepsTheDesignedPlaceOrMovesJustEnoughTopLeftFirst) {
  const Placement cases[] = {
      {"fits", At(0, 0, 1280, 1024), At(193, 181, 811, 540)},
      {"fits exactly", At(193, 181, 811, 540), At(193, 181, 811, 540)},
      {"right edge over", At(0, 0, 1000, 1024), At(189, 181, 811, 540)},
      {"bottom edge over, panel at the bottom", At(0, 0, 1280, 700), At(193, 160, 811, 540)},
      // 1366 × 768 at 150 %: 910 × 512 in the window system's units.
      {"taller than the area", At(0, 0, 910, 512), At(99, 0, 811, 540)},
      {"wider and taller", At(0, 0, 800, 500), At(0, 0, 811, 540)},
      {"panel at the top and left", At(60, 200, 1220, 824), At(193, 200, 811, 540)},
      {"area on a second screen", At(1280, 0, 1024, 768), At(1280, 181, 811, 540)},
  };
  for (const Placement& c : cases) {
    EXPECT_EQ(FitWindow(kDesigned, c.available), c.expected) << c.what;
  }
}

TEST(FitWindow, ExtremeRectanglesDoNotOverflow) {
  // Moving the widest rectangle to 0 leaves right and bottom at INT_MAX rather than wrapping
  // round.
  EXPECT_EQ(FitWindow({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 100, 100}),
            (TRect{0, 0, INT_MAX, INT_MAX}));
  EXPECT_EQ(FitWindow({INT_MAX - 10, INT_MAX - 10, INT_MAX, INT_MAX}, {0, 0, 100, 100}),
            (TRect{90, 90, 100, 100}));
  EXPECT_EQ(FitWindow({INT_MIN, INT_MIN, INT_MIN + 10, INT_MIN + 10},
                      {INT_MIN, INT_MIN, INT_MAX, INT_MAX}),
            (TRect{INT_MIN, INT_MIN, INT_MIN + 10, INT_MIN + 10}));
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_scale.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// The main window's client area at 96 pixels per inch.
constexpr TRect kClient{0, 0, 803, 513};

struct Fitting {
  const char* what;
  double screenScale;
  TRect frame;
  TRect available;
  double expected;
};

TEST(FittingScale, KeepsTheScreensScaleWhereItFitsElseTheLargestSmallerThatFits) {
  const Fitting cases[] = {
      {"fits at 125 %", 1.25, {0, 0, 8, 27}, {0, 0, 1920, 1040}, 1.25},
      {"fits at 150 % exactly", 1.5, {0, 0, 8, 27}, {0, 0, 1213, 797}, 1.5},
      // ceil(513 × 1.5) + 27 = 797: one pixel less and 144 pixels per inch no longer fit;
      // (796 − 27) × 96 / 513 = 143.9.
      {"one pixel short", 1.5, {0, 0, 8, 27}, {0, 0, 1213, 796}, 143.0 / 96},
      // A 1366 × 768 laptop at 150 % with a 30-pixel panel: (738 − 27) × 96 / 513 = 133.05.
      {"laptop at 150 % with a panel", 1.5, {0, 0, 8, 27}, {0, 0, 1366, 738}, 133.0 / 96},
      {"width is the limit", 2.0, {0, 0, 8, 27}, {0, 0, 1400, 2000}, 166.0 / 96},
      {"a scale between whole pixels per inch", 1.3, {0, 0, 0, 0}, {0, 0, 1366, 650}, 121.0 / 96},
      {"not even the design fits: never below it", 1.5, {0, 0, 8, 27}, {0, 0, 640, 480}, 1.0},
      {"no room at all", 1.25, {0, 0, 8, 27}, {0, 0, 0, 0}, 1.0},
      {"at 100 % nothing smaller is chosen", 1.0, {0, 0, 8, 27}, {0, 0, 640, 480}, 1.0},
      {"below 100 % as given", 0.75, {0, 0, 8, 27}, {0, 0, 640, 480}, 0.75},
  };
  for (const Fitting& c : cases) {
    EXPECT_DOUBLE_EQ(FittingScale(c.screenScale, kClient, c.frame, c.available), c.expected)
        << c.what;
  }
}

// Every available height from too small for the design to roomy: the chosen scale fits, and
// one pixel per inch more would not (unless it is the screen's own scale or the design's).
TEST(FittingScale, ChosenScaleFitsAndOneStepMoreWouldNot) {
  const TRect frame{0, 0, 10, 31};
  for (const double screenScale : {1.25, 1.5, 1.75, 2.0, 3.0}) {
    for (int height = 400; height <= 1700; ++height) {
      const TRect available{0, 0, 4000, height};
      const double scale = FittingScale(screenScale, kClient, frame, available);
      ASSERT_LE(scale, screenScale);
      ASSERT_GE(scale, 1.0);
      const auto fits = [&](double s) {
        return std::ceil(kClient.Height() * s) + frame.Height() <= height;
      };
      if (scale > 1.0) {
        ASSERT_TRUE(fits(scale)) << screenScale << " " << height;
      }
      if (scale < screenScale) {
        ASSERT_FALSE(fits(std::min(screenScale, scale + 1.0 / 96))) << screenScale << " " << height;
      }
    }
  }
}

TEST(FittingScale, ExtremeInputsGiveAScaleBetweenOneAndTheScreens) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  EXPECT_DOUBLE_EQ(FittingScale(kInfinity, kClient, {0, 0, 8, 27}, {0, 0, 1366, 768}), 138.0 / 96);
  EXPECT_DOUBLE_EQ(FittingScale(1e300, kClient, {0, 0, 0, 0}, {0, 0, INT_MAX, INT_MAX}), 64.0);
  EXPECT_DOUBLE_EQ(FittingScale(2.0, kClient, {0, 0, INT_MIN, INT_MIN}, {0, 0, INT_MAX, INT_MAX}),
                   2.0);
  EXPECT_DOUBLE_EQ(FittingScale(2.0, kClient, {0, 0, INT_MAX, INT_MAX}, {0, 0, INT_MIN, INT_MIN}),
                   1.0);
  EXPECT_DOUBLE_EQ(FittingScale(2.0, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 10, 10}), 2.0);
  EXPECT_TRUE(std::isnan(FittingScale(std::nan(""), kClient, {0, 0, 0, 0}, {0, 0, 10, 10})));
}

}  // namespace

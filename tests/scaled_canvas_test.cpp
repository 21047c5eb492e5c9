// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/scaled_canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <initializer_list>
#include <map>

namespace {

constexpr TColor kRed = 0x0000FF;

// Runs of the colour across a line whose major axis is x: lit pixels per column.
std::map<int, int> ColumnRuns(const TBitmap& bitmap, TColor colour) {
  std::map<int, int> runs;  // run length → columns
  for (int x = 0; x < bitmap.Width(); ++x) {
    int lit = 0;
    for (int y = 0; y < bitmap.Height(); ++y) lit += bitmap.Pixel(x, y) == colour ? 1 : 0;
    if (lit > 0) ++runs[lit];
  }
  return runs;
}

// A shallow line, as the picture's lines mostly are, at the scales screens use: every column
// it crosses holds the same whole number of its pixels, and they lie where the enlarged
// program pixels would.
TEST(TScaledCanvas, LinesAreOfEvenThicknessWhereTheEnlargedPictureHasThem) {
  const struct {
    double scale;
    int thickness;
  } cases[] = {{1.25, 1}, {1.5, 2}, {1.75, 2}, {2.0, 2}, {2.5, 3}};
  for (const auto& c : cases) {
    TBitmap screen(ScaledLength(200, c.scale), ScaledLength(100, c.scale));
    TScaledCanvas canvas(screen, c.scale);
    canvas.SetPenColor(kRed);
    canvas.MoveTo(10, 20);
    canvas.LineTo(190, 73);
    const std::map<int, int> runs = ColumnRuns(screen, kRed);
    ASSERT_EQ(runs.size(), 1u) << c.scale;
    EXPECT_EQ(runs.begin()->first, c.thickness) << c.scale;
    for (int x = 0; x < screen.Width(); ++x) {
      for (int y = 0; y < screen.Height(); ++y) {
        if (screen.Pixel(x, y) != kRed) continue;
        // The program pixel under this screen pixel is on the segment, within a pixel.
        const double px = x / c.scale;
        const double py = y / c.scale;
        ASSERT_GE(px, 9.0) << c.scale;
        ASSERT_LE(px, 191.0) << c.scale;
        const double onLine = 20.0 + (px - 10.0) * 53.0 / 180.0;
        ASSERT_LE(std::fabs(py - onLine), 1.5) << c.scale << " at " << x << ", " << y;
      }
    }
  }
}

TEST(TScaledCanvas, FillsTheScaledRectangleAndCopiesPixelByPixel) {
  TBitmap picture(4, 2, 0x000000);
  picture.SetPixel(1, 0, kRed);
  TBitmap screen = ScaledCopy(picture, 1.5);
  ASSERT_EQ(screen.Width(), 6);
  ASSERT_EQ(screen.Height(), 3);
  EXPECT_EQ(screen.Pixel(1, 0), 0x000000u);
  EXPECT_EQ(screen.Pixel(2, 0), kRed);
  EXPECT_EQ(screen.Pixel(2, 1), kRed);
  EXPECT_EQ(screen.Pixel(2, 2), 0x000000u);

  TScaledCanvas canvas(screen, 1.5);
  canvas.FillRect({0, 0, 2, 2});
  EXPECT_EQ(screen.Pixel(2, 2), clWhite);
  EXPECT_EQ(screen.Pixel(3, 0), 0x000000u);
}

// Ends at the edges of the 32-bit range, as far coordinates wrap: only the part on the bitmap
// is drawn, at once.
TEST(TScaledCanvas, FarEndsAreCutToTheBitmap) {
  TBitmap screen(150, 150);
  TScaledCanvas canvas(screen, 1.5);
  canvas.SetPenColor(kRed);
  canvas.MoveTo(INT_MIN, 50);
  canvas.LineTo(INT_MAX, 50);
  const std::map<int, int> runs = ColumnRuns(screen, kRed);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs.begin()->first, 2);
  EXPECT_EQ(runs.begin()->second, 150);
}

}  // namespace

// A copy for a screen that takes R, G, B, A as they lie: the same drawing, every pixel drawn
// on with its top byte opaque, and nothing else different.
TEST(TScaledCanvas, DrawsTheSamePixelsWithTheTopByteAsked) {
  const double scale = 1.25;
  constexpr TColor kUntouched = 0x123456;
  TBitmap plain(ScaledLength(60, scale), ScaledLength(40, scale), kUntouched);
  TBitmap opaque(plain.Width(), plain.Height(), kUntouched);
  TScaledCanvas plainCanvas(plain, scale);
  TScaledCanvas opaqueCanvas(opaque, scale, kOpaqueTopByte);
  for (TCanvas* canvas : std::initializer_list<TCanvas*>{&plainCanvas, &opaqueCanvas}) {
    canvas->FillRect({5, 5, 50, 30});
    canvas->MoveTo(0, 39);
    canvas->LineTo(59, 0);  // black: the pen before any colour is set
    canvas->SetPenColor(kRed);
    canvas->LineTo(30, 39);
  }
  int drawn = 0;
  for (int y = 0; y < plain.Height(); ++y) {
    for (int x = 0; x < plain.Width(); ++x) {
      const bool untouched = opaque.Pixel(x, y) == kUntouched && plain.Pixel(x, y) == kUntouched;
      if (untouched) continue;
      ++drawn;
      ASSERT_EQ(opaque.Pixel(x, y), plain.Pixel(x, y) | kOpaqueTopByte) << x << ", " << y;
    }
  }
  EXPECT_GT(drawn, 0);
}

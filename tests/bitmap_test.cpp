// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/bitmap.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor kPaper = 0x00ABCDEF;
constexpr TColor kInk = 0x00123456;

struct FillCase {
  const char* name;
  TRect rect;
};

// The fill takes whole rows as one run and parts of rows one by one; either way exactly the
// pixels of the rectangle that lie on the bitmap change, whatever the alignment of their start.
TEST(BitmapFill, ChangesExactlyThePixelsOfTheRectangleOnTheBitmap) {
  constexpr int kWidth = 37;  // odd, so that rows start at every alignment
  constexpr int kHeight = 11;
  const FillCase cases[] = {
      {"whole bitmap", {0, 0, kWidth, kHeight}},
      {"larger than the bitmap", {-5, -3, kWidth + 9, kHeight + 4}},
      {"whole rows in the middle", {0, 3, kWidth, 7}},
      {"part of every row", {1, 0, kWidth - 1, kHeight}},
      {"one pixel", {5, 6, 6, 7}},
      {"odd block", {3, 2, 30, 9}},
      {"empty", {10, 4, 10, 9}},
      {"inverted", {12, 8, 4, 2}},
      {"beyond the right edge", {kWidth, 0, kWidth + 5, kHeight}},
  };
  for (const FillCase& c : cases) {
    TBitmap bitmap(kWidth, kHeight, kPaper);
    bitmap.Fill(c.rect, kInk);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const bool inside =
            x >= c.rect.left && x < c.rect.right && y >= c.rect.top && y < c.rect.bottom;
        ASSERT_EQ(bitmap.Pixel(x, y), inside ? kInk : kPaper)
            << c.name << ": pixel (" << x << ", " << y << ")";
      }
    }
  }
}

}  // namespace

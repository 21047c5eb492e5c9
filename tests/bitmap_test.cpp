// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

// A whole fill in the colour of the last whole fill clears only the rows' parts drawn on since;
// whatever came between (pixels, parts filled, the ground's own colour, another whole colour),
// the bitmap must hold what plain fills would have left.
TEST(BitmapFill, AWholeFillLeavesWhatPlainFillsWould) {
  constexpr int kWidth = 23;
  constexpr int kHeight = 9;
  constexpr TColor kOther = 0x00777777;
  const TRect whole{0, 0, kWidth, kHeight};
  struct Step {
    enum { kPixel, kFill } kind;
    TRect where;  // a pixel: left, top
    TColor colour;
  };
  const Step steps[] = {
      {Step::kPixel, {3, 2}, kInk},        {Step::kFill, {5, 1, 9, 4}, kInk},
      {Step::kPixel, {22, 8}, kInk},       {Step::kFill, whole, kPaper},
      {Step::kPixel, {0, 0}, kPaper},      {Step::kFill, {0, 5, 4, 6}, kPaper},
      {Step::kPixel, {7, 7}, kInk},        {Step::kFill, whole, kOther},
      {Step::kPixel, {10, 3}, kPaper},     {Step::kFill, {-4, 6, 40, 7}, kInk},
      {Step::kFill, whole, kOther},        {Step::kPixel, {12, 4}, kOther},
      {Step::kFill, {20, 0, 23, 9}, kInk}, {Step::kFill, whole, kOther},
      {Step::kFill, whole, kPaper},
  };
  TBitmap bitmap(kWidth, kHeight, kPaper);
  std::vector<TColor> plain(kWidth * kHeight, kPaper);
  int step = 0;
  for (const Step& s : steps) {
    if (s.kind == Step::kPixel) {
      bitmap.SetPixel(s.where.left, s.where.top, s.colour);
      plain[static_cast<std::size_t>(s.where.top * kWidth + s.where.left)] = s.colour;
    } else {
      bitmap.Fill(s.where, s.colour);
      for (int y = std::max(s.where.top, 0); y < std::min(s.where.bottom, kHeight); ++y) {
        for (int x = std::max(s.where.left, 0); x < std::min(s.where.right, kWidth); ++x) {
          plain[static_cast<std::size_t>(y * kWidth + x)] = s.colour;
        }
      }
    }
    ++step;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        ASSERT_EQ(bitmap.Pixel(x, y), plain[static_cast<std::size_t>(y * kWidth + x)])
            << "after step " << step << ": pixel (" << x << ", " << y << ")";
      }
    }
  }
}

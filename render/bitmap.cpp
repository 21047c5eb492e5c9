// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/bitmap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Sets count pixels from first on to colour. Clearing the area is most of a redraw, and a
// plain loop of 4-byte stores runs at a third of the memory's speed. On x86 the processor's own
// string fill keeps up with memset, which cannot serve here: a pixel's four bytes differ.
void FillPixels(TColor* first, std::size_t count, TColor colour) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  static_assert(sizeof(TColor) == 4, "rep stosl stores 4 bytes at a time");
  asm volatile("rep stosl" : "+D"(first), "+c"(count) : "a"(colour) : "memory");
#else
  // Elsewhere (WebAssembly above all) two pixels at a time, in 8-byte stores.
  const std::uint64_t pair = (std::uint64_t{colour} << 32) | colour;
  std::size_t i = 0;
  for (; i + 2 <= count; i += 2) std::memcpy(first + i, &pair, sizeof pair);
  if (i < count) first[i] = colour;
#endif
}

}  // namespace

TBitmap::TBitmap(int width, int height, TColor fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill),
      ground_(fill),
      rows_(static_cast<std::size_t>(height_), TRow{width_, 0}) {}

void TBitmap::Fill(const TRect& rect, TColor colour) {
  const int left = std::clamp(rect.left, 0, width_);
  const int right = std::clamp(rect.right, 0, width_);
  const int top = std::clamp(rect.top, 0, height_);
  const int bottom = std::clamp(rect.bottom, 0, height_);
  if (left >= right || top >= bottom) return;
  const bool whole = left == 0 && top == 0 && right == width_ && bottom == height_;
  if (whole && colour == ground_) {
    // Only what was drawn since the last such fill differs from it.
    for (int y = 0; y < height_; ++y) {
      TRow& row = rows_[static_cast<std::size_t>(y)];
      if (row.from < row.to) {
        FillPixels(pixels_.data() + Index(row.from, y), static_cast<std::size_t>(row.to - row.from),
                   colour);
      }
      row = {width_, 0};
    }
    return;
  }
  const auto span = static_cast<std::size_t>(right - left);
  if (span == static_cast<std::size_t>(width_)) {
    // Whole rows lie next to each other: one run.
    FillPixels(pixels_.data() + Index(0, top), span * static_cast<std::size_t>(bottom - top),
               colour);
  } else {
    for (int y = top; y < bottom; ++y) FillPixels(pixels_.data() + Index(left, y), span, colour);
  }
  if (whole) {
    ground_ = colour;
    std::fill(rows_.begin(), rows_.end(), TRow{width_, 0});
  } else if (colour != ground_) {
    for (int y = top; y < bottom; ++y) Reach(y, left, right);
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pixels (TColor, 0x00BBGGRR: bytes R, G, B, 0 in memory) in the order a screen
// API wants them, converted only where the picture changed.

#include <cstdint>
#include <vector>

#include "render/bitmap.h"

enum class TPixelOrder {
  Bgrx,  // 0x00RRGGBB: bytes B, G, R, 0, as a 32-bit Windows bitmap lays them out
  Rgba,  // bytes R, G, B, 255, as a browser's image data lays them out
};

// A picture's pixels in a screen's order, the same size as the picture, rows top-down.
class TScreenPixels {
 public:
  explicit TScreenPixels(TPixelOrder order) : order_(order) {}

  // Brings `part` of the held pixels up to date with the picture; a picture of another size
  // than the one held is taken whole.
  void Update(const TBitmap& picture, const TRect& part);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::uint32_t* Data() const { return pixels_.data(); }

 private:
  TPixelOrder order_;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

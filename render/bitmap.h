// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our own drawing surface: a fixed-size bitmap of TColor pixels.

#include <cstdint>
#include <vector>

// The platform's colour value, laid out 0x00BBGGRR (red in the low byte). In memory on a
// little-endian machine a pixel reads R, G, B, 0: the byte order of Qt's Format_RGBX8888.
using TColor = std::uint32_t;

inline constexpr TColor clWhite = 0xFFFFFF;

// A rectangle, right and bottom exclusive: of pixels, of a screen's area, or a size alone (left
// and top 0). The program's one rectangle type.
struct TRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

class TBitmap {
 public:
  TBitmap(int width, int height, TColor fill = clWhite);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Coordinates must lie on the bitmap.
  TColor Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
  void SetPixel(int x, int y, TColor colour) {
    pixels_[Index(x, y)] = colour;
    if (colour != ground_) Reach(y, x, x + 1);
  }

  // Fills the part of the rectangle that lies on the bitmap.
  void Fill(const TRect& rect, TColor colour);

  const TColor* Data() const { return pixels_.data(); }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  // Row y now holds other colours than the ground from `from` to `to` too.
  void Reach(int y, int from, int to) {
    TRow& row = rows_[static_cast<std::size_t>(y)];
    if (from < row.from) row.from = from;
    if (to > row.to) row.to = to;
  }

  int width_;
  int height_;
  std::vector<TColor> pixels_;
  // A redraw fills the whole bitmap in one colour, then draws a few lines: so each row keeps
  // where it may hold other colours than the ground (the colour of the last fill of the whole
  // bitmap), and the next whole fill in that colour clears only that part of it.
  struct TRow {
    int from;  // every pixel left of it is the ground
    int to;    // every pixel from it on is the ground; from >= to: the whole row is
  };
  TColor ground_;
  std::vector<TRow> rows_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture at a screen's resolution. A screen that shows the program's pixels enlarged by a
// factor that is not whole (1.25, 1.5) cannot give each pixel the same number of screen pixels:
// enlarged, a one-pixel line alternates between thin and thick. So the screen gets its own
// bitmap on which everything drawn on the program's surface is drawn once more, at the same
// places scaled, with lines of a whole number of screen pixels across.

#include <cstdint>
#include <utility>

#include "render/bitmap.h"
#include "render/canvas.h"

// Screen pixels across a line at the given scale: the nearest whole number, at least one.
int ScaledLineThickness(double scale);

// The screen bitmap's size for a picture of the given size.
int ScaledLength(int length, double scale);

// The top byte of a pixel that a screen taking bytes R, G, B, A as they lie in memory shows
// opaque. The program's own pixels leave that byte 0.
inline constexpr TColor kOpaqueTopByte = 0xFF000000;

// Draws on a screen bitmap what a TBitmapCanvas draws on the program's bitmap. Every pixel it
// writes has `topByte` in its top byte (0, or kOpaqueTopByte for a screen that then shows the
// bitmap's bytes with no converted copy of its own).
class TScaledCanvas final : public TCanvas {
 public:
  TScaledCanvas(TBitmap& screen, double scale, TColor topByte = 0);
  void FillRect(const TRect& rect) override;
  void SetPenColor(TColor colour) override { pen_ = colour | topByte_; }
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;

 private:
  TBitmap& screen_;
  double scale_;
  int thickness_;
  TColor topByte_;
  TColor pen_;  // black
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
};

// The program's picture enlarged pixel by pixel, for a screen bitmap made after the picture.
TBitmap ScaledCopy(const TBitmap& picture, double scale);

// Passes every operation to two canvases: the program's surface and its screen copy.
class TTeeCanvas final : public TCanvas {
 public:
  TTeeCanvas(TCanvas& first, TCanvas& second) : first_(first), second_(second) {}
  void FillRect(const TRect& rect) override {
    second_.FillRect(rect);
    first_.FillRect(rect);
  }
  void SetPenColor(TColor colour) override {
    first_.SetPenColor(colour);
    second_.SetPenColor(colour);
  }
  void MoveTo(std::int32_t x, std::int32_t y) override {
    first_.MoveTo(x, y);
    second_.MoveTo(x, y);
  }
  void LineTo(std::int32_t x, std::int32_t y) override {
    second_.LineTo(x, y);
    first_.LineTo(x, y);
  }

 private:
  TCanvas& first_;
  TCanvas& second_;
};

// The picture at a screen's scale, kept up to date: made as the picture enlarged pixel by
// pixel, then drawn on by everything drawn through `tee`, which draws on the program's surface
// as well. Both window layers show `bitmap` on a screen of that scale. Its pixels' top byte is
// `topByte` wherever it has been drawn on (see TScaledCanvas).
struct TScreenCopy {
  TScreenCopy(TBitmap copy, double screenScale, TCanvas& surface, TColor topByte = 0)
      : bitmap(std::move(copy)),
        canvas(bitmap, screenScale, topByte),
        tee(surface, canvas),
        scale(screenScale) {}
  TBitmap bitmap;
  TScaledCanvas canvas;
  TTeeCanvas tee;
  double scale;
};

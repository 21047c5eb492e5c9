// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which part of a picture the drawing has changed, so that a window repaints only that part.

#include <cstdint>

#include "render/bitmap.h"
#include "render/canvas.h"

// Passes every operation to the canvas it draws on and keeps the bounds of what the operations
// may have changed, in the program's pixels, cut to the picture.
class TChangeTrackingCanvas final : public TCanvas {
 public:
  // The canvas drawn on from now on, for a picture of that size.
  void DrawOn(TCanvas& target, int width, int height);

  void FillRect(const TRect& rect) override;
  void SetPenColor(TColor colour) override { target_->SetPenColor(colour); }
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;

  // What changed since the last call; empty (left == right) when nothing did.
  TRect TakeChanged();

 private:
  void Add(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);

  TCanvas* target_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
  TRect changed_{};
};

// A part of the program's picture on its copy at a screen's scale (see TScaledCanvas), with
// room for the copy's thicker lines, cut to the copy's size.
TRect ScaledPart(const TRect& part, double scale, int screenWidth, int screenHeight);

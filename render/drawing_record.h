// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What was drawn on a picture, kept so that a screen copy of another scale can be drawn again
// from it, as if it had been drawn at that scale all along (see TScreenCopy).
//
// Only what can still show is kept: a fill of the whole picture covers everything before it.

#include <cstdint>
#include <vector>

#include "render/canvas.h"

class TDrawingRecord final : public TCanvas {
 public:
  // A record for a picture of that size, in the program's pixels.
  TDrawingRecord(int width, int height) : width_(width), height_(height) {}

  void FillRect(const TRect& rect) override;
  void SetPenColor(TColor colour) override { pen_ = colour; }
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;

  // Draws everything kept on the canvas, in order, and leaves its pen and current position as
  // the drawing left them.
  void Replay(TCanvas& canvas) const;
  // Fills and lines kept.
  std::size_t Size() const { return steps_.size(); }

 private:
  struct TStep {
    bool fill;      // else a line
    TRect rect;     // the fill's rectangle
    TColor colour;  // the line's pen
    std::int32_t x0, y0, x1, y1;
  };

  int width_;
  int height_;
  std::vector<TStep> steps_;
  TColor pen_ = 0x000000;  // as a fresh pen is
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/drawing_record.h"

void TDrawingRecord::FillRect(const TRect& rect) {
  // A fill of the whole picture covers the whole copy at every scale.
  const bool whole =
      rect.left <= 0 && rect.top <= 0 && rect.right >= width_ && rect.bottom >= height_;
  // Dropping the earlier steps loses nothing visible. The fill itself is still kept so that a
  // replay blanks its target, e.g. {0,0,585,513} on a 585 × 513 record.
  if (whole) steps_.clear();
  steps_.push_back({true, rect, 0, 0, 0, 0, 0});
}

void TDrawingRecord::MoveTo(std::int32_t x, std::int32_t y) {
  x_ = x;
  y_ = y;
}

void TDrawingRecord::LineTo(std::int32_t x, std::int32_t y) {
  // The pen is captured per line, so SetPenColor calls need no step of their own.
  steps_.push_back({false, {}, pen_, x_, y_, x, y});
  x_ = x;
  y_ = y;
}

void TDrawingRecord::Replay(TCanvas& canvas) const {
  for (const TStep& step : steps_) {
    if (step.fill) {
      canvas.FillRect(step.rect);
    } else {
      canvas.SetPenColor(step.colour);
      canvas.MoveTo(step.x0, step.y0);
      canvas.LineTo(step.x1, step.y1);
    }
  }
  // Replay finishes with the target's pen and position matching the recorded canvas, so drawing
  // continues there seamlessly.
  canvas.SetPenColor(pen_);
  canvas.MoveTo(x_, y_);
}

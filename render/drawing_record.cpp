// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/drawing_record.h"

#include <algorithm>

void TDrawingRecord::FillRect(const TRect& rect) {
  const bool whole =
      rect.left <= 0 && rect.top <= 0 && rect.right >= width_ && rect.bottom >= height_;
  if (whole) {
    std::erase_if(steps_,
                  [this](const TStep& step) { return step.fill || !NearTheFarEdges(step); });
  }
  steps_.push_back({true, rect, 0, 0, 0, 0, 0});
}

void TDrawingRecord::MoveTo(std::int32_t x, std::int32_t y) {
  x_ = x;
  y_ = y;
}

void TDrawingRecord::LineTo(std::int32_t x, std::int32_t y) {
  steps_.push_back({false, {}, pen_, x_, y_, x, y});
  x_ = x;
  y_ = y;
}

// A line's pixels on a copy lie within the scaled box of its ends, thickness included: one
// whose ends are all at least two pixels left of (or above) the far edges stays left of the
// fill's end, and one wholly two pixels beyond them, or two above or left of the picture, lies
// off the copy.
bool TDrawingRecord::NearTheFarEdges(const TStep& line) const {
  const std::int64_t minX = std::min(line.x0, line.x1), maxX = std::max(line.x0, line.x1);
  const std::int64_t minY = std::min(line.y0, line.y1), maxY = std::max(line.y0, line.y1);
  const bool onCopy = maxX >= -1 && maxY >= -1 && minX <= width_ + 1 && minY <= height_ + 1;
  return onCopy && (maxX >= width_ - 1 || maxY >= height_ - 1);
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
  canvas.SetPenColor(pen_);
  canvas.MoveTo(x_, y_);
}

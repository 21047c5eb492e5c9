// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/change_tracking_canvas.h"

#include <algorithm>
#include <cmath>

#include "render/scaled_canvas.h"

namespace {

// Right and bottom are exclusive, so a rectangle with no width or no height covers no pixel.
bool IsEmpty(const TRect& r) { return r.left >= r.right || r.top >= r.bottom; }

// Clamps in 64 bits, so a line end at the int32 limit plus one cannot overflow before it is cut to
// 0..high.
int Clamp(std::int64_t v, int high) {
  return static_cast<int>(std::clamp<std::int64_t>(v, 0, high));
}

}  // namespace

void TChangeTrackingCanvas::DrawOn(TCanvas& target, int width, int height) {
  target_ = &target;
  width_ = width;
  height_ = height;
}

void TChangeTrackingCanvas::FillRect(const TRect& rect) {
  // Counted before the drawing: an operation that fails halfway may have changed pixels.
  Add(rect.left, rect.top, rect.right, rect.bottom);
  target_->FillRect(rect);
}

void TChangeTrackingCanvas::MoveTo(std::int32_t x, std::int32_t y) {
  x_ = x;
  y_ = y;
  target_->MoveTo(x, y);
}

void TChangeTrackingCanvas::LineTo(std::int32_t x, std::int32_t y) {
  // A line's pixels lie within the box of its ends, both ends included.
  Add(std::min(x_, x), std::min(y_, y), std::int64_t{std::max(x_, x)} + 1,
      std::int64_t{std::max(y_, y)} + 1);
  // Updated only after Add, which needs the old pen position as the line's other end; from (5,8)
  // to (2,3) it added left 2, top 3, right 6, bottom 9.
  x_ = x;
  y_ = y;
  target_->LineTo(x, y);
}

void TChangeTrackingCanvas::Add(std::int64_t left, std::int64_t top, std::int64_t right,
                                std::int64_t bottom) {
  const TRect part{Clamp(left, width_), Clamp(top, height_), Clamp(right, width_),
                   Clamp(bottom, height_)};
  // A part wholly outside the picture is empty once clamped and is dropped.
  if (IsEmpty(part)) return;
  // The first part replaces the empty total instead of being merged, since merging with {0,0,0,0}
  // would stretch the bounds to the corner (0,0).
  if (IsEmpty(changed_)) {
    changed_ = part;
    return;
  }
  changed_ = {std::min(changed_.left, part.left), std::min(changed_.top, part.top),
              std::max(changed_.right, part.right), std::max(changed_.bottom, part.bottom)};
}

TRect TChangeTrackingCanvas::TakeChanged() {
  const TRect changed = changed_;
  // Reset, so that the next call reports only later drawing.
  changed_ = {};
  return changed;
}

TRect ScaledPart(const TRect& part, double scale, int screenWidth, int screenHeight) {
  if (IsEmpty(part)) return {};
  const int reach = ScaledLineThickness(scale);
  // Low edges round down and high edges round up, each widened by the scaled line thickness, so a
  // partly covered screen pixel is never left out.
  const auto low = [&](int v, int high) {
    return Clamp(static_cast<std::int64_t>(std::floor(v * scale)) - reach, high);
  };
  const auto high = [&](int v, int limit) {
    return Clamp(static_cast<std::int64_t>(std::ceil(v * scale)) + reach, limit);
  };
  return {low(part.left, screenWidth), low(part.top, screenHeight), high(part.right, screenWidth),
          high(part.bottom, screenHeight)};
}

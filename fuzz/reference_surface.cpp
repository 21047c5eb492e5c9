// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/reference_surface.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {
constexpr TColor kWhite = 0xFFFFFF;
}  // namespace

// The fuzzer's coverage probes, and the sanitizer's check of every store, made filling pixel
// by pixel the slowest part of a whole cycle: one row is filled so, the others are copies of
// it. The loop has no branch worth guiding the fuzzer by.
#if defined(__clang__)
#define PLANE_NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define PLANE_NO_COVERAGE
#endif

PLANE_NO_COVERAGE void ReferenceSurface::FillWhite(int left, int top, int right, int bottom) {
  if (left >= right || top >= bottom) return;
  const auto rowStart = [this, left](int y) {
    return pixels_.begin() + static_cast<std::ptrdiff_t>(y) * pictureWidth_ + left;
  };
  const auto first = rowStart(top);
  std::fill(first, first + (right - left), kWhite);
  for (int y = top + 1; y < bottom; ++y) std::copy(first, first + (right - left), rowStart(y));
}

void ReferenceSurface::Resize(int width, int height) {
  areaWidth_ = width;
  areaHeight_ = height;
}

TRect ReferenceSurface::GetClientRect() {
  log_.push_back({AreaCall::GetClientRect});
  return {0, 0, areaWidth_, areaHeight_};
}

void ReferenceSurface::GetCanvas() {
  log_.push_back({AreaCall::GetCanvas});
  if (hasPicture_) return;
  hasPicture_ = true;
  pictureWidth_ = std::max(areaWidth_, 0);
  pictureHeight_ = std::max(areaHeight_, 0);
  pixels_.resize(static_cast<std::size_t>(pictureWidth_) *
                 static_cast<std::size_t>(pictureHeight_));
  FillWhite(0, 0, pictureWidth_, pictureHeight_);
}

void ReferenceSurface::FillRect(const TRect& rect) {
  log_.push_back({AreaCall::FillRect, rect.left, rect.top, rect.right, rect.bottom});
  FillWhite(std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, pictureWidth_),
            std::min(rect.bottom, pictureHeight_));
}

void ReferenceSurface::SetPenColor(TColor colour) {
  log_.push_back({AreaCall::SetPenColor, colour});
  pen_ = colour;
}

void ReferenceSurface::MoveTo(std::int32_t x, std::int32_t y) {
  log_.push_back({AreaCall::MoveTo, x, y});
  x_ = x;
  y_ = y;
}

// The line rule: n = max(|dx|, |dy|) pixels i = 0 … n − 1, the end pixel unlit; along the
// major axis (x when |dx| ≥ |dy|) pixel i is i steps from the start, along the minor axis
// ⌊(2·i·|minor delta| + n) / (2·n)⌋ steps. Walked over the picture's columns (or rows): each
// one holds at most one pixel of the line.
void ReferenceSurface::LineTo(std::int32_t x, std::int32_t y) {
  log_.push_back({AreaCall::LineTo, x, y});
  const std::int64_t dx = std::int64_t{x} - x_;
  const std::int64_t dy = std::int64_t{y} - y_;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);
  const std::int64_t m = xMajor ? std::llabs(dy) : std::llabs(dx);
  const std::int64_t majorStart = xMajor ? x_ : y_;
  const std::int64_t minorStart = xMajor ? y_ : x_;
  const std::int64_t majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const std::int64_t minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const int majorExtent = xMajor ? pictureWidth_ : pictureHeight_;
  for (std::int64_t c = 0; c < majorExtent; ++c) {
    const std::int64_t i = (c - majorStart) * majorSign;
    if (i < 0 || i >= n) continue;
    __extension__ typedef __int128 int128;
    const auto offset = static_cast<std::int64_t>((2 * int128{i} * m + n) / (2 * int128{n}));
    const std::int64_t minor = minorStart + minorSign * offset;
    if (xMajor) {
      Light(c, minor);
    } else {
      Light(minor, c);
    }
  }
  x_ = x;
  y_ = y;
}

void ReferenceSurface::Light(std::int64_t x, std::int64_t y) {
  if (x < 0 || y < 0 || x >= pictureWidth_ || y >= pictureHeight_) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(pictureWidth_) +
          static_cast<std::size_t>(x)] = pen_;
}

CanvasLog ReferenceSurface::TakeLog() { return std::exchange(log_, {}); }

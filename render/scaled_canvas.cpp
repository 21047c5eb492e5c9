// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/scaled_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "render/line_raster.h"
#include "render/segment_clip.h"

namespace {

// Beyond this many pixels from the picture a segment is first cut to a frame around it, so
// that its scaled ends stay far inside the 32-bit range of the line primitive.
constexpr double kFarLimit = 1 << 20;

// The first screen pixel of the run of `thickness` pixels centred on the program's pixel.
double RunStart(double pixel, double scale, int thickness) {
  return std::floor((pixel + 0.5) * scale - thickness / 2.0 + 0.5);
}

// Cuts the segment to [low, high]²; false when nothing is left.
bool Clip(double& x0, double& y0, double& x1, double& y1, double low, double high) {
  const auto part = ClipSegment(x0, y0, x1, y1, low, low, high, high);
  if (!part) return false;
  const double dx = x1 - x0, dy = y1 - y0;
  const double ax = x0 + part->from * dx, ay = y0 + part->from * dy;
  const double bx = x0 + part->to * dx, by = y0 + part->to * dy;
  x0 = ax;
  y0 = ay;
  x1 = bx;
  y1 = by;
  return true;
}

}  // namespace

int ScaledLineThickness(double scale) {
  return std::max(1, static_cast<int>(std::lround(std::clamp(scale, 1.0, 64.0))));
}

int ScaledLength(int length, double scale) {
  return static_cast<int>(std::ceil(length * std::clamp(scale, 1.0, 64.0)));
}

TScaledCanvas::TScaledCanvas(TBitmap& screen, double scale)
    : screen_(screen),
      scale_(std::clamp(scale, 1.0, 64.0)),
      thickness_(ScaledLineThickness(scale)) {}

// Every screen pixel that the rectangle's pixels reach: a fill of the whole picture covers the
// whole copy, whose size is rounded up too, and leaves nothing of an earlier picture.
void TScaledCanvas::FillRect(const TRect& rect) {
  const auto edge = [this](int v, bool far) {
    const double scaled = far ? std::ceil(v * scale_) : std::floor(v * scale_);
    return static_cast<int>(std::clamp(scaled, -1e9, 1e9));
  };
  screen_.Fill({edge(rect.left, false), edge(rect.top, false), edge(rect.right, true),
                edge(rect.bottom, true)},
               clWhite);
}

void TScaledCanvas::MoveTo(std::int32_t x, std::int32_t y) {
  x_ = x;
  y_ = y;
}

void TScaledCanvas::LineTo(std::int32_t x, std::int32_t y) {
  double x0 = x_, y0 = y_, x1 = x, y1 = y;
  x_ = x;
  y_ = y;
  const double reach = kFarLimit;
  const bool far = std::max({std::fabs(x0), std::fabs(y0), std::fabs(x1), std::fabs(y1)}) > reach;
  if (far && !Clip(x0, y0, x1, y1, -reach, reach)) return;
  // The same rule as on the program's bitmap, between the scaled pixels, drawn `thickness`
  // times side by side across the line's major axis.
  const auto sx0 = static_cast<std::int32_t>(RunStart(x0, scale_, thickness_));
  const auto sy0 = static_cast<std::int32_t>(RunStart(y0, scale_, thickness_));
  const auto sx1 = static_cast<std::int32_t>(RunStart(x1, scale_, thickness_));
  const auto sy1 = static_cast<std::int32_t>(RunStart(y1, scale_, thickness_));
  const bool xMajor =
      std::abs(static_cast<long long>(sx1) - sx0) >= std::abs(static_cast<long long>(sy1) - sy0);
  for (std::int32_t k = 0; k < thickness_; ++k) {
    const std::int32_t ox = xMajor ? 0 : k;
    const std::int32_t oy = xMajor ? k : 0;
    DrawLine(screen_, sx0 + ox, sy0 + oy, sx1 + ox, sy1 + oy, pen_);
  }
}

TBitmap ScaledCopy(const TBitmap& picture, double scale) {
  const double s = std::clamp(scale, 1.0, 64.0);
  TBitmap screen(ScaledLength(picture.Width(), s), ScaledLength(picture.Height(), s));
  for (int y = 0; y < screen.Height(); ++y) {
    const int py = std::min(picture.Height() - 1, static_cast<int>(y / s));
    for (int x = 0; x < screen.Width(); ++x) {
      const int px = std::min(picture.Width() - 1, static_cast<int>(x / s));
      screen.SetPixel(x, y, picture.Pixel(px, py));
    }
  }
  return screen;
}

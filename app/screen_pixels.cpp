// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_pixels.h"

#include <algorithm>

namespace {

// Each order in a loop of its own, which the compiler keeps tight: the picture's whole copy is
// converted after every whole redraw.
void ConvertRow(const TColor* source, std::uint32_t* target, int count, TPixelOrder order) {
  if (order == TPixelOrder::Rgba) {
    for (int x = 0; x < count; ++x) target[x] = source[x] | 0xFF000000u;  // opaque
    return;
  }
  for (int x = 0; x < count; ++x) {
    const TColor c = source[x];
    target[x] = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
  }
}

}  // namespace

void TScreenPixels::Update(const TBitmap& picture, const TRect& part) {
  TRect r = part;
  if (picture.Width() != width_ || picture.Height() != height_) {
    width_ = picture.Width();
    height_ = picture.Height();
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    r = {0, 0, width_, height_};
  }
  r = {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width_),
       std::min(r.bottom, height_)};
  if (r.left >= r.right) return;
  for (int y = r.top; y < r.bottom; ++y) {
    const std::size_t start = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                              static_cast<std::size_t>(r.left);
    ConvertRow(picture.Data() + start, pixels_.data() + start, r.right - r.left, order_);
  }
}

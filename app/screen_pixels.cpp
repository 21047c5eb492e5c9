// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_pixels.h"

#include <algorithm>

namespace {

std::uint32_t Converted(TColor c, TPixelOrder order) {
  if (order == TPixelOrder::Rgba) return (c & 0x00FFFFFF) | 0xFF000000;  // opaque
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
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
  for (int y = r.top; y < r.bottom; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    const TColor* source = picture.Data() + row;
    std::uint32_t* target = pixels_.data() + row;
    for (int x = r.left; x < r.right; ++x) target[x] = Converted(source[x], order_);
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/canvas.h"

#include <utility>

#include "render/line_raster.h"

// The colour is always white whatever the rectangle. Fill clips the rectangle to the bitmap, yet
// the listener is told of a change even when the rectangle misses the bitmap entirely.
void TBitmapCanvas::FillRect(const TRect& rect) {
  bitmap_.Fill(rect, clWhite);
  Changed();
}

void TBitmapCanvas::MoveTo(std::int32_t x, std::int32_t y) {
  x_ = x;
  y_ = y;
}

void TBitmapCanvas::LineTo(std::int32_t x, std::int32_t y) {
  // DrawLine lights the start pixel but not the end one, so a chain of LineTo calls lights each
  // shared corner only once.
  DrawLine(bitmap_, x_, y_, x, y, pen_);
  x_ = x;
  y_ = y;
  Changed();
}

TCanvas& TImageSurface::GetCanvas() {
  if (!bitmap_) {
    // The bitmap takes the area's size at this first call; later SetSize calls never resize it.
    // Attaching the stored listener here makes every later change notify.
    bitmap_ = std::make_unique<Surface>(width_, height_);
    bitmap_->canvas.SetChangeListener(changed_);
  }
  return bitmap_->canvas;
}

void TImageSurface::SetChangeListener(std::function<void()> listener) {
  changed_ = std::move(listener);
  // Handing the new listener to an existing canvas makes the replacement take effect for a bitmap
  // already made.
  if (bitmap_) bitmap_->canvas.SetChangeListener(changed_);
}

void TImageSurface::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
}

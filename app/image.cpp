// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/image.h"

TImage::TImage(const TComponent& layout, TWindowPort& port)
    : TControl(layout, port), surface_(layout.width, layout.height), height_(layout.height) {
  surface_.SetChangeListener([this] { ++changes_; });
}

void TImage::Measure() {
  height_ = Port().AreaHeight(Layout());
  scale_ = Port().ScreenScale();
}

TRect TImage::GetClientRect() const { return {0, 0, Layout().width, height_}; }

TCanvas& TImage::GetCanvas() {
  const TRect client = GetClientRect();
  surface_.SetSize(client.right, client.bottom);
  const bool first = surface_.Picture() == nullptr;
  TCanvas* target = &surface_.GetCanvas();
  const TBitmap& picture = *surface_.Picture();
  if (first) showWhole_ = true;
  const double scale = scale_;
  if (scale <= 1.0) {
    // The screen shows the program's pixels as they are.
    if (screen_) showWhole_ = true;
    screen_.reset();
  } else {
    const TScreenCopy* before = screen_.get();
    target = &ScreenTee(screen_, *target, picture, scale);
    if (screen_.get() != before) showWhole_ = true;
  }
  tracker_.DrawOn(*target, picture.Width(), picture.Height());
  return tracker_;
}

void TImage::ShowChanges() {
  const TBitmap* picture = surface_.Picture();
  if (picture == nullptr) return;
  const TRect changed = tracker_.TakeChanged();
  const TBitmap& shown = screen_ ? screen_->bitmap : *picture;
  const double scale = screen_ ? screen_->scale : 1.0;
  TRect part = screen_ ? ScaledPart(changed, scale, shown.Width(), shown.Height()) : changed;
  if (showWhole_) part = {0, 0, shown.Width(), shown.Height()};
  if (part.left >= part.right || part.top >= part.bottom) return;
  Port().ShowPicture(Layout(), shown, scale, part);
  showWhole_ = false;
}

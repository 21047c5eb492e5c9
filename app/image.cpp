// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/image.h"

#include <utility>

TImage::TImage(const TComponent& layout, TWindowPort& port)
    : TControl(layout, port), surface_(layout.width, layout.height), height_(layout.height) {
  // Every change the surface reports raises changes_, which RunDescribed compares to learn whether
  // a failed cycle had drawn.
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
  // Only while the surface has no picture: the record and the tee that draws on both surface and
  // record are made at the picture's size, and the whole bitmap must be shown.
  if (surface_.Picture() == nullptr) {
    TCanvas& surface = surface_.GetCanvas();
    const TBitmap& picture = *surface_.Picture();
    record_ = std::make_unique<TDrawingRecord>(picture.Width(), picture.Height());
    recorded_ = std::make_unique<TTeeCanvas>(surface, *record_);
    showWhole_ = true;
  }
  MatchScreenCopy();
  TCanvas& target = screen_ ? screen_->tee : *recorded_;
  // Whatever the target, drawing passes through tracker_, so the changed bounds are kept in the
  // program's pixels.
  tracker_.DrawOn(target, surface_.Picture()->Width(), surface_.Picture()->Height());
  return tracker_;
}

void TImage::MatchScreenCopy() {
  if (scale_ <= 1.0) {
    // The screen shows the program's pixels as they are.
    if (screen_) showWhole_ = true;
    screen_.reset();
    return;
  }
  // A copy at the measured scale already exists, so nothing needs redrawing.
  if (screen_ && screen_->scale == scale_) return;
  const TBitmap& picture = *surface_.Picture();
  const TColor topByte = Port().ScreenCopyTopByte();
  TBitmap copy(ScaledLength(picture.Width(), scale_), ScaledLength(picture.Height(), scale_),
               clWhite | topByte);
  screen_ = std::make_unique<TScreenCopy>(std::move(copy), scale_, *recorded_, topByte);
  // The new copy is drawn from the record, so it holds everything drawn so far without a cycle.
  record_->Replay(screen_->canvas);
  showWhole_ = true;
}

void TImage::ShowAtScreenScale() {
  Measure();
  if (surface_.Picture() == nullptr) return;
  MatchScreenCopy();
  ShowChanges();
}

void TImage::ShowChanges() {
  const TBitmap* picture = surface_.Picture();
  if (picture == nullptr) return;
  const TRect changed = tracker_.TakeChanged();
  const TBitmap& shown = screen_ ? screen_->bitmap : *picture;
  const double scale = screen_ ? screen_->scale : 1.0;
  // Changes come in the program's pixels and are scaled onto the copy; at scale 2 a change
  // (3,3)-(5,5) becomes (6,6)-(10,10), widened by the line thickness.
  TRect part = screen_ ? ScaledPart(changed, scale, shown.Width(), shown.Height()) : changed;
  if (showWhole_) part = {0, 0, shown.Width(), shown.Height()};
  if (part.left >= part.right || part.top >= part.bottom) return;
  Port().ShowPicture(Layout(), shown, scale, part);
  showWhole_ = false;
}

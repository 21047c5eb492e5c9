// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/view_by_hand.h"

#include <utility>

TViewByHand::TViewByHand(TWindowPort& port, TWindowSide window)
    : port_(port), window_(std::move(window)) {}

void TViewByHand::Pointer(const TPointerInput& input) noexcept {
  switch (input.phase) {
    case TPointerInput::Phase::Press:
      // Before the first picture there is no view to turn.
      if (dragging_ || !window_.hasPicture()) return;
      dragging_ = true;
      moves_ = input.moves;
      startX_ = lastX_ = input.x;
      startY_ = lastY_ = input.y;
      start_ = ViewState;
      return;
    case TPointerInput::Phase::Move:
      if (!dragging_) return;
      lastX_ = input.x;
      lastY_ = input.y;
      WantFrame();
      return;
    case TPointerInput::Phase::Release:
      if (!dragging_) return;
      lastX_ = input.x;
      lastY_ = input.y;
      Frame();  // the place where it ends is drawn now, not a frame later
      dragging_ = false;
      if (ran_) {
        ran_ = false;
        window_.settle(std::exchange(failure_, nullptr));
      }
      return;
  }
}

void TViewByHand::Wheel(const TWheelInput& input) noexcept {
  if (!window_.hasPicture()) return;
  const double notches = input.notches + PinchNotches(input.pinch);
  if (input.distance) {
    pendingDistance_ += distanceSteps_.Add(notches);
  } else {
    pendingZoom_ += zoomSteps_.Add(notches);
  }
  if (pendingZoom_ != 0 || pendingDistance_ != 0) WantFrame();
}

void TViewByHand::Key(TViewKey key, bool shift) noexcept {
  // A key during a drag would be overtaken by the drag's next frame.
  if (dragging_) return;
  const int button = ButtonOfViewKey(key, shift);
  if (button != 0) window_.press(button);
}

void TViewByHand::WantFrame() {
  if (framePending_) return;
  framePending_ = true;
  port_.RequestFrame([this] {
    framePending_ = false;
    Frame();
    if (!dragging_ && ran_) {
      ran_ = false;
      window_.settle(std::exchange(failure_, nullptr));
    }
  });
}

void TViewByHand::Frame() {
  const TViewState before = ViewState;
  if (dragging_)
    ViewState = DraggedView(start_, ViewState, lastX_ - startX_, lastY_ - startY_, moves_);
  // The magnification buttons' own steps, one for each whole notch.
  for (; pendingZoom_ > 0; --pendingZoom_) ApplyViewStep(ViewStep::ZoomUp);
  for (; pendingZoom_ < 0; ++pendingZoom_) ApplyViewStep(ViewStep::ZoomDown);
  // Away from the user brings the eye nearer, as the magnification grows.
  for (; pendingDistance_ > 0; --pendingDistance_) ApplyViewStep(ViewStep::DistanceDown);
  for (; pendingDistance_ < 0; ++pendingDistance_) ApplyViewStep(ViewStep::DistanceUp);
  const bool same = ViewState.alfa == before.alfa && ViewState.beta == before.beta &&
                    ViewState.zoom == before.zoom && ViewState.distance == before.distance &&
                    ViewState.shiftX == before.shiftX && ViewState.shiftY == before.shiftY;
  if (same) return;
  failure_ = window_.runCycle();
  ran_ = true;
}

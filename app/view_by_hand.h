// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view turned, moved and magnified by hand on the drawing area, for the main window: a
// drag, the wheel, a pinch and the view keys, each changing ViewState in whole units and
// running the cycle. Moves are coalesced: at most one cycle a frame, for the latest place, so
// that a cycle never queues behind another. During a drag the cycle's failure shows no
// message; the picture keeps what the failing cycle left, and when the drag ends the last
// cycle's failure is reported once and the picture described once. No toolkit.

#include <exception>
#include <functional>

#include "app/view_gestures.h"
#include "app/view_input.h"
#include "app/window_port.h"
#include "view/view_state.h"

class TViewByHand {
 public:
  struct TWindowSide {
    std::function<bool()> hasPicture;              // a first picture has been drawn
    std::function<std::exception_ptr()> runCycle;  // one cycle shown, its failure returned
    // After a drag or a wheel's frame: the picture described, the failure (if any) reported.
    std::function<void(std::exception_ptr failure)> settle;
    std::function<void(int button)> press;  // what the step button of that number does
  };

  TViewByHand(TWindowPort& port, TWindowSide window);

  // What the port reports; none of them throws.
  void Pointer(const TPointerInput& input) noexcept;
  void Wheel(const TWheelInput& input) noexcept;
  void Key(TViewKey key, bool shift) noexcept;

  bool Dragging() const { return dragging_; }

 private:
  // Asks the port for a frame unless one is already asked for.
  void WantFrame();
  // Brings the view to the latest drag place and wheel steps and runs one cycle if it changed.
  void Frame();

  TWindowPort& port_;
  TWindowSide window_;
  bool framePending_ = false;

  bool dragging_ = false;
  bool moves_ = false;
  double startX_ = 0.0, startY_ = 0.0;  // where the drag began
  double lastX_ = 0.0, lastY_ = 0.0;    // where the pointer is now
  TViewState start_;                    // the view when the drag began

  TWheelSteps zoomSteps_;
  TWheelSteps distanceSteps_;
  int pendingZoom_ = 0;  // whole steps not yet drawn
  int pendingDistance_ = 0;

  // Since the last settling: a cycle ran, and how the last one ended.
  bool ran_ = false;
  std::exception_ptr failure_;
};

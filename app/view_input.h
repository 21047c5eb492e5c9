// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the user does to the view by hand on the drawing area, as a port reports it: the
// pointer (a mouse or fingers), the wheel or a pinch, and the view's keys. No toolkit, and no
// decision: what each one does to the view is the main window's (view_gestures.h).

// A pointer pressed on the drawing area, moved while pressed, or let go (or taken away by the
// system). Places are in layout pixels from the area's top left, fractions allowed.
struct TPointerInput {
  enum class Phase { Press, Move, Release };
  Phase phase = Phase::Move;
  double x = 0.0;
  double y = 0.0;
  // Moves the picture instead of turning it: Shift, the middle or right button, two fingers
  // (their midpoint is the place). Read at the press; the whole drag keeps it.
  bool moves = false;
};

// The wheel turned, or a trackpad or two fingers pinched, over the drawing area.
struct TWheelInput {
  // Wheel notches, away from the user positive: a wheel's 120 units of angle are one, a
  // trackpad gives fractions.
  double notches = 0.0;
  // A pinch: the fingers' spread now over their spread at the last report; 1 without one.
  double pinch = 1.0;
  bool distance = false;  // Shift held: the eye's distance instead of the magnification
};

// The keys the drawing area answers when it has the focus.
enum class TViewKey { Left, Right, Up, Down, Plus, Minus, PageUp, PageDown };

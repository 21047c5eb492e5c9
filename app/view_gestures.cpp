// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/view_gestures.h"

#include <cmath>

int DragDegrees(double pixels) {
  // A drag is a few thousand pixels at most; limited anyway so that the conversion is defined.
  const double degrees = std::trunc(pixels * 4.0 / kDragPixelsPerFourDegrees);
  return static_cast<int>(std::fmax(-1e6, std::fmin(1e6, degrees)));
}

TViewState DraggedView(const TViewState& start, const TViewState& now, double dx, double dy,
                       bool moves) {
  TViewState view = now;
  if (moves) {
    // The world origin is drawn at (shiftX, −shiftY): it follows the pointer.
    view.shiftX =
        start.shiftX + static_cast<double>(std::lround(std::fmax(-1e6, std::fmin(1e6, dx))));
    view.shiftY =
        start.shiftY - static_cast<double>(std::lround(std::fmax(-1e6, std::fmin(1e6, dy))));
  } else {
    view.alfa = start.alfa - DragDegrees(dx);
    view.beta = start.beta - DragDegrees(dy);
  }
  return view;
}

int TWheelSteps::Add(double notches) {
  if (!std::isfinite(notches)) return 0;
  const double total = rest_ + std::fmax(-1e6, std::fmin(1e6, notches));
  const double whole = std::trunc(total);
  rest_ = total - whole;
  return static_cast<int>(whole);
}

double PinchNotches(double spread) {
  if (!(spread > 0.0) || !std::isfinite(spread)) return 0.0;
  return std::log(spread) / std::log(1.05);
}

int ButtonOfViewKey(TViewKey key, bool shift) {
  switch (key) {
    case TViewKey::Left: return shift ? 9 : 2;   // X smer −, Alfa +
    case TViewKey::Right: return shift ? 8 : 3;  // X smer +, Alfa −
    case TViewKey::Up: return shift ? 10 : 4;    // Y smer +, Beta +
    case TViewKey::Down: return shift ? 11 : 5;  // Y smer −, Beta −
    case TViewKey::Plus: return 6;               // Povečevanje
    case TViewKey::Minus: return 7;              // Pomanševanje
    case TViewKey::PageUp: return 12;            // Razdalja +
    case TViewKey::PageDown: return 13;          // Razdalja −
  }
  return 0;
}

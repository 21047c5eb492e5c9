// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_placement.h"

#include <algorithm>
#include <climits>

namespace {

// One axis: the new start. Pull the far edge back onto the area, then the near edge, which
// wins when the window is larger than the area. 64-bit: the edges are any ints.
long long Fit(long long start, long long end, long long areaStart, long long areaEnd) {
  const long long fitted = std::min(start, areaEnd - (end - start));
  return std::max(fitted, areaStart);  // between areaStart and start
}

}  // namespace

TRect FitWindow(const TRect& window, const TRect& available) {
  const long long left = Fit(window.left, window.right, available.left, available.right);
  const long long top = Fit(window.top, window.bottom, available.top, available.bottom);
  // The far edges move by as much as the near ones, which moved towards the area: back into
  // the int range where they left it.
  const auto moved = [](long long edge, long long by) {
    return static_cast<int>(std::clamp<long long>(edge + by, INT_MIN, INT_MAX));
  };
  return {static_cast<int>(left), static_cast<int>(top), moved(window.right, left - window.left),
          moved(window.bottom, top - window.top)};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_placement.h"

#include <algorithm>

namespace {

// One axis: pull the far edge back onto the area, then the near edge, which wins when the
// window is larger than the area. 64-bit sums: the inputs are any ints.
int Fit(int start, int length, int areaStart, int areaLength) {
  const long long far = static_cast<long long>(areaStart) + areaLength;
  long long fitted = std::min<long long>(start, far - length);
  fitted = std::max<long long>(fitted, areaStart);
  return static_cast<int>(fitted);  // between areaStart and start, so an int
}

}  // namespace

WindowPosition FitWindow(const WindowRect& window, const WindowRect& available) {
  return {Fit(window.left, window.width, available.left, available.width),
          Fit(window.top, window.height, available.top, available.height)};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_scale.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long long kDesignDpi = 96;
// The scaled canvas's own limit; a larger screen scale is treated as this one.
constexpr double kLargestScale = 64.0;

// Whether `length` at `scale`, with `frame` added, fits `available`.
bool FitsAt(double scale, int length, int frame, int available) {
  return std::ceil(length * scale) + frame <= static_cast<double>(available);
}

// The most pixels per inch at which `length` with `frame` fits `available`: ceil(length × dpi /
// 96) + frame <= available holds exactly when length × dpi <= (available − frame) × 96.
// 64-bit products: every input is an int.
long long LargestDpi(int length, int frame, int available) {
  const long long room = static_cast<long long>(available) - frame;
  if (length <= 0) return kDesignDpi * static_cast<long long>(kLargestScale);
  if (room <= 0) return 0;
  return room * kDesignDpi / length;
}

}  // namespace

double FittingScale(double screenScale, const TRect& client, const TRect& frame,
                    const TRect& available) {
  if (!(screenScale > 1.0)) return screenScale;  // also NaN: nothing smaller to choose
  if (FitsAt(screenScale, client.Width(), frame.Width(), available.Width()) &&
      FitsAt(screenScale, client.Height(), frame.Height(), available.Height())) {
    return screenScale;
  }
  // The screen's scale as whole pixels per inch, rounded down; within [96, 6144] before the cast.
  const auto screenDpi =
      static_cast<long long>(std::floor(std::min(screenScale, kLargestScale) * kDesignDpi));
  const long long dpi =
      std::min({screenDpi, LargestDpi(client.Width(), frame.Width(), available.Width()),
                LargestDpi(client.Height(), frame.Height(), available.Height())});
  return static_cast<double>(std::max(dpi, kDesignDpi)) / static_cast<double>(kDesignDpi);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window opens: at its designed place when it fits the screen's work area,
// otherwise moved just enough to fit, its top-left corner kept on the area first.
// No toolkit: plain arithmetic on rectangles.

struct TScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct TScreenPoint {
  int left = 0;
  int top = 0;
};

inline TScreenPoint FitOnScreen(const TScreenRect& window, const TScreenRect& area) {
  auto fit = [](int start, int size, int areaStart, int areaSize) {
    if (start + size > areaStart + areaSize) start = areaStart + areaSize - size;
    if (start < areaStart) start = areaStart;  // too large: the top-left corner stays visible
    return start;
  };
  return {fit(window.left, window.width, area.left, area.width),
          fit(window.top, window.height, area.top, area.height)};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window opens: at its designed place when it fits the screen's available area,
// otherwise moved just enough to fit, its top-left corner kept on the area first.

// A rectangle by its top-left corner and size, in the window system's units.
struct WindowRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct WindowPosition {
  int left = 0;
  int top = 0;
  friend bool operator==(const WindowPosition&, const WindowPosition&) = default;
};

// The top-left corner for a window whose outer rectangle (frame included) is designed as
// `window`, on a screen whose free area (without panels) is `available`.
WindowPosition FitWindow(const WindowRect& window, const WindowRect& available);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scale the main window opens at: the screen's own when the whole window fits the screen's
// available area at it, otherwise the largest smaller one that fits. The window is designed at
// 96 pixels per inch (scale 1); the smaller scales tried are whole pixels per inch, the steps
// every window system can honour, and never below 1: the design is the smallest the window's
// fonts and picture are made for.

#include "render/bitmap.h"

// The scale for a window whose client area is `client` at scale 1 and whose frame (title bar
// and borders, as the window system draws them at the screen's scale) adds `frame`, on a
// screen of `screenScale` whose free area is `available`; only their sizes count, in the
// screen's own pixels. Returns `screenScale` itself when the window fits at it or when it is 1
// or less; a client length at scale s takes ceil(length × s) screen pixels.
double FittingScale(double screenScale, const TRect& client, const TRect& frame,
                    const TRect& available);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window opens: at its designed place when it fits the screen's available area,
// otherwise moved just enough to fit, its top-left corner kept on the area first.

#include "render/bitmap.h"

// The window whose outer rectangle (frame included) is designed as `window`, moved onto a
// screen whose free area (without panels) is `available`; its size stays. Any int edges.
TRect FitWindow(const TRect& window, const TRect& available);

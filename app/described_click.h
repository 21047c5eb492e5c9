// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A button's click, and then the drawing area's description for a screen reader brought up to
// date with what the picture now shows. No toolkit: each window layer passes its own pieces.

#include <functional>
#include <string>

#include "render/bitmap.h"

struct TDescribedArea {
  std::function<unsigned long()> changes;            // grows with every change of the picture
  std::function<const TBitmap*()> picture;           // nullptr before the first picture
  std::function<void(const std::string&)> describe;  // sets the area's description
};

// Runs the handler. After a complete cycle the area is described in words; after a cycle that
// stopped while drawing, as unfinished; a cycle that failed before drawing left the picture and
// its description as they were. The handler's exception passes on, to the message box.
void RunDescribed(const std::function<void()>& handler, const TDescribedArea& area);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/drawing_area.h"

namespace {
TDrawingArea* boundArea = nullptr;
}

TImageSurface& HeadlessImage1() {
  // Built on first use and kept until the program ends.
  static TImageSurface image(kDrawingAreaWidth, kDrawingAreaHeight);
  return image;
}

TDrawingArea& Image1() { return boundArea != nullptr ? *boundArea : HeadlessImage1(); }

// The pointer is stored, not owned: the area must outlive its binding.
void BindImage1(TDrawingArea* area) { boundArea = area; }

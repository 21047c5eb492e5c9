// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/drawing.h"

#include "render/cycle_window.h"
#include "render/pixel.h"

namespace {
// Looked up on every call, so a window made or destroyed between operations is followed; with no
// window this throws std::logic_error.
TDrawingArea& Image1() { return CycleWindow().DrawingArea(); }
}  // namespace

void ClearSurface() {
  const TRect rect = Image1().GetClientRect();
  Image1().GetCanvas().FillRect(rect);
}

void DrawSegment(double x1, double y1, double x2, double y2) {
  {
    // If the start's conversion throws, nothing moves. If the end's throws, the move is done but
    // no line is drawn.
    TCanvas& canvas = Image1().GetCanvas();
    const std::int32_t py1 = PixelCoordinate(y1);
    const std::int32_t px1 = PixelCoordinate(x1);
    canvas.MoveTo(px1, py1);
  }
  TCanvas& canvas = Image1().GetCanvas();
  const std::int32_t py2 = PixelCoordinate(y2);
  const std::int32_t px2 = PixelCoordinate(x2);
  canvas.LineTo(px2, py2);
}

void SetPenColor(TColor colour) { Image1().GetCanvas().SetPenColor(colour); }

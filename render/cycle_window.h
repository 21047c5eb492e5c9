// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one main window as the redraw cycle sees it: the texts of its eighteen coordinate fields
// and its drawing area. A window is this seam for as long as it lives: made, it becomes the
// window the cycle reads and draws on; gone, the cycle has none (unless a window made since has
// taken its place). The cycle and the drawing reach the fields and the area only through it.

#include "geometry/coordinate_input.h"
#include "render/canvas.h"

// The drawing area's size in the window's layout.
inline constexpr int kDrawingAreaWidth = 585;
inline constexpr int kDrawingAreaHeight = 513;

class TCycleWindow {
 public:
  TCycleWindow(const TCycleWindow&) = delete;
  TCycleWindow& operator=(const TCycleWindow&) = delete;

  // The eighteen texts in reading order (see CoordinateTexts).
  virtual CoordinateTexts CoordinateFieldTexts() const = 0;
  // The drawing area, Image1.
  virtual TDrawingArea& DrawingArea() = 0;

 protected:
  TCycleWindow();
  virtual ~TCycleWindow();
};

// The window the cycle works on; std::logic_error while there is none.
TCycleWindow& CycleWindow();

// A window without a toolkit, for the tools, the tests, the benchmark and the fuzzer: fields that
// hold `texts`, and a drawing area of the main window's size of its own, or the one given.
class THeadlessWindow final : public TCycleWindow {
 public:
  THeadlessWindow() = default;
  explicit THeadlessWindow(TDrawingArea& area) : area_(&area) {}
  explicit THeadlessWindow(const CoordinateTexts& fieldTexts) : texts(fieldTexts) {}

  CoordinateTexts CoordinateFieldTexts() const override { return texts; }
  TDrawingArea& DrawingArea() override { return *area_; }
  // The area of its own, whether or not it draws on it.
  TImageSurface& OwnSurface() { return surface_; }

  CoordinateTexts texts;

 private:
  TImageSurface surface_{kDrawingAreaWidth, kDrawingAreaHeight};
  TDrawingArea* area_ = &surface_;
};

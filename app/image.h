// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing area: the program's persistent picture (its surface), nothing before the surface
// exists. On a screen that enlarges the window (scale above 1), everything drawn on the surface
// is drawn once more on a bitmap of the screen's resolution, and that bitmap is shown, so that
// lines stay crisp and even (see TScaledCanvas). The port is shown what changed, and only that.
// The area's height and the screen's scale are asked of the port once per cycle (Measure), not
// at every drawing call. Everything drawn is also recorded (TDrawingRecord), so that on a
// screen of another scale the copy is drawn again at once, as crisp as if it had been drawn
// there, without a cycle.

#include <memory>

#include "app/change_tracking_canvas.h"
#include "app/controls.h"
#include "render/canvas.h"
#include "render/drawing_record.h"
#include "render/scaled_canvas.h"

class TImage : public TControl, public TDrawingArea {
 public:
  TImage(const TComponent& layout, TWindowPort& port);

  // Asks the port for the height the window gives the area and for the screen's scale; the
  // drawing that follows uses them.
  void Measure();

  // The layout's width and the height the window gave the area when measured, in the
  // program's pixels.
  TRect GetClientRect() const override;
  TCanvas& GetCanvas() override;

  const TBitmap* Picture() const { return surface_.Picture(); }
  // The picture as the screen shows it; nullptr when the screen shows Picture() itself.
  const TBitmap* ScreenPicture() const { return screen_ ? &screen_->bitmap : nullptr; }
  // Grows with every change of the picture.
  unsigned long Changes() const { return changes_; }

  // Hands the port what was drawn since the last call, if anything.
  void ShowChanges();

  // The window is now on a screen of another scale (or the area another size): measured
  // again, the picture is shown at that scale, its screen copy drawn again from the record.
  // Nothing else changes; before the first picture, nothing is shown.
  void ShowAtScreenScale();

 private:
  // The screen copy for the scale measured, drawn from the record where it is new; none at a
  // scale of 1 or less.
  void MatchScreenCopy();

  TImageSurface surface_;
  std::unique_ptr<TDrawingRecord> record_;  // with the picture
  std::unique_ptr<TTeeCanvas> recorded_;    // draws on the surface and the record
  std::unique_ptr<TScreenCopy> screen_;
  TChangeTrackingCanvas tracker_;
  unsigned long changes_ = 0;
  int height_;          // as last measured
  double scale_ = 1.0;  // the screen's, as last measured
  // The port has yet to be shown the whole of the bitmap shown now (new, or made anew).
  bool showWhole_ = true;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt port's drawing area: shows the picture it was last given, nothing before. Painting
// only copies pixels; it never computes or converts the picture. The program's pixels are
// already in the byte order of Format_RGBA8888 but for their fourth byte, 0, which the toolkit
// would take as transparent: each pixel that changes is copied once with that byte opaque.
// Aligned to the left edge of its parent: it keeps its width and follows the parent's height.

#include <QImage>
#include <QWidget>

#include "app/screen_pixels.h"
#include "render/bitmap.h"

class TQtDrawingArea : public QWidget {
 public:
  TQtDrawingArea(QWidget* parent, const char* name, int width, int height);

  // `part` of a picture of `scale` screen pixels per layout pixel has changed.
  void Show(const TBitmap& picture, double scale, const TRect& part);
  // Toolkit units per layout pixel: below 1 where the window is laid out at a smaller scale
  // than its screen's.
  void SetShrink(double shrink);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Picture pixels per toolkit unit.
  double ShownRatio() const;

  TScreenPixels pixels_{TPixelOrder::Rgba};
  double shrink_ = 1.0;
  double pictureScale_ = 1.0;  // of the picture shown
  QImage shown_;               // on pixels_' memory
};

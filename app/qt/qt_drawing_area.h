// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt port's drawing area: shows the picture it was last given, nothing before. Painting
// only copies pixels; it never computes or converts the picture. The program's pixels are
// already in the byte order of Format_RGBA8888 but for their fourth byte, 0, which the toolkit
// would take as transparent: each pixel that changes is copied once with that byte opaque.
// Aligned to the left edge of its parent: it keeps its width and follows the parent's height.
// It takes the focus (Tab or a click) and shows a focus ring then; it reports the hand on it
// (mouse, fingers, wheel, pinch, the view keys) in layout pixels, deciding nothing.

#include <QImage>
#include <QPointF>
#include <QTouchEvent>
#include <QWidget>

#include <functional>

#include "app/view_input.h"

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

  std::function<void(const TPointerInput&)> onPointer;
  std::function<void(const TWheelInput&)> onWheel;
  std::function<void(TViewKey key, bool shift)> onKey;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Report(TPointerInput::Phase phase, QPointF place, bool moves);
  // Two fingers move the picture by their midpoint and pinch by their spread; one turns it.
  bool Touch(QTouchEvent* event);

  // Picture pixels per toolkit unit.
  double ShownRatio() const;

  TScreenPixels pixels_{TPixelOrder::Rgba};
  double shrink_ = 1.0;
  double pictureScale_ = 1.0;                  // of the picture shown
  QImage shown_;                               // on pixels_' memory
  Qt::MouseButton dragButton_ = Qt::NoButton;  // the button that began the drag
  bool ring_ = false;                          // the focus ring shows
  int fingers_ = 0;                            // touching, as the drag began
  double spread_ = 0.0;                        // of two fingers, at the last report
};

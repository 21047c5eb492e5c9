// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/qt_drawing_area.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

TQtDrawingArea::TQtDrawingArea(QWidget* parent, const char* name, int width, int height)
    : QWidget(parent) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(0, 0, width, height);
  parent->installEventFilter(this);
}

void TQtDrawingArea::Show(const TBitmap& picture, double scale, const TRect& part) {
  const int width = pixels_.Width();
  const int height = pixels_.Height();
  pixels_.Update(picture, part);
  if (shown_.isNull() || pixels_.Width() != width || pixels_.Height() != height) {
    // The image reads the converted pixels where they are.
    shown_ = QImage(reinterpret_cast<const uchar*>(pixels_.Data()), pixels_.Width(),
                    pixels_.Height(), pixels_.Width() * 4, QImage::Format_RGBA8888);
  }
  pictureScale_ = scale;
  // The picture's pixels one to one on the screen's: `scale` screen pixels per layout pixel are
  // scale / shrink of them per toolkit unit.
  const double ratio = ShownRatio();
  shown_.setDevicePixelRatio(ratio);
  // The part in this widget's coordinates, rounded outwards.
  const QRectF logical(part.left / ratio, part.top / ratio, (part.right - part.left) / ratio,
                       (part.bottom - part.top) / ratio);
  update(logical.toAlignedRect());
}

double TQtDrawingArea::ShownRatio() const {
  // A picture at the window's scale is the screen's pixels themselves: exactly the screen's
  // ratio, which the quotient may miss by a rounding, and the toolkit would then resample.
  const double ratio = pictureScale_ / shrink_;
  const double screen = devicePixelRatioF();
  return std::abs(ratio - screen) < 1e-9 * screen ? screen : ratio;
}

void TQtDrawingArea::SetShrink(double shrink) {
  shrink_ = shrink;
  if (!shown_.isNull()) shown_.setDevicePixelRatio(ShownRatio());
  update();
}

bool TQtDrawingArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    resize(width(), parentWidget()->height());
  }
  return false;
}

void TQtDrawingArea::paintEvent(QPaintEvent* event) {
  if (shown_.isNull()) return;
  QPainter painter(this);
  painter.setClipRegion(event->region());
  painter.drawImage(0, 0, shown_);
}

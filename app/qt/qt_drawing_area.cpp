// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/qt_drawing_area.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

TQtDrawingArea::TQtDrawingArea(QWidget* parent, const char* name, int width, int height)
    : QWidget(parent) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(0, 0, width, height);
  parent->installEventFilter(this);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_AcceptTouchEvents);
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
  QPainter painter(this);
  painter.setClipRegion(event->region());
  if (!shown_.isNull()) painter.drawImage(0, 0, shown_);
  if (ring_ && hasFocus()) {
    // The focus ring: two pixels of the palette's highlight inside the area's edge.
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

bool TQtDrawingArea::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return Touch(static_cast<QTouchEvent*>(event));
    case QEvent::NativeGesture: {
      // A trackpad's pinch where the platform reports it (Wayland, macOS).
      const auto* gesture = static_cast<QNativeGestureEvent*>(event);
      if (gesture->gestureType() == Qt::ZoomNativeGesture && onWheel) {
        onWheel({0.0, 1.0 + gesture->value(), false});
        return true;
      }
      break;
    }
    default: break;
  }
  return QWidget::event(event);
}

void TQtDrawingArea::Report(TPointerInput::Phase phase, QPointF place, bool moves) {
  // Toolkit units are layout pixels times the shrink.
  if (onPointer) onPointer({phase, place.x() / shrink_, place.y() / shrink_, moves});
}

void TQtDrawingArea::mousePressEvent(QMouseEvent* event) {
  if (dragButton_ != Qt::NoButton || fingers_ != 0) return;
  dragButton_ = event->button();
  const bool moves = dragButton_ != Qt::LeftButton || (event->modifiers() & Qt::ShiftModifier);
  setFocus(Qt::MouseFocusReason);
  Report(TPointerInput::Phase::Press, event->position(), moves);
}

void TQtDrawingArea::mouseMoveEvent(QMouseEvent* event) {
  if (dragButton_ != Qt::NoButton) Report(TPointerInput::Phase::Move, event->position(), false);
}

void TQtDrawingArea::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != dragButton_) return;
  dragButton_ = Qt::NoButton;
  Report(TPointerInput::Phase::Release, event->position(), false);
}

bool TQtDrawingArea::Touch(QTouchEvent* event) {
  const auto& points = event->points();
  const bool ended = event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel;
  int down = 0;
  QPointF sum;
  for (const QEventPoint& point : points) {
    if (point.state() == QEventPoint::Released) continue;
    ++down;
    sum += point.position();
  }
  if (ended) down = 0;
  const int fingers = std::min(down, 2);
  const QPointF place = down > 0 ? sum / down : QPointF();
  if (fingers != fingers_) {
    // Another number of fingers is another drag, from where they are now.
    if (fingers_ != 0) Report(TPointerInput::Phase::Release, place, false);
    fingers_ = fingers;
    if (fingers != 0) Report(TPointerInput::Phase::Press, place, fingers == 2);
    if (fingers == 2) spread_ = QLineF(points[0].position(), points[1].position()).length();
  } else if (fingers != 0) {
    Report(TPointerInput::Phase::Move, place, false);
    if (fingers == 2 && points.size() >= 2 && onWheel) {
      const double spread = QLineF(points[0].position(), points[1].position()).length();
      if (spread_ > 0.0 && spread > 0.0) onWheel({0.0, spread / spread_, false});
      spread_ = spread;
    }
  }
  event->accept();
  return true;
}

void TQtDrawingArea::wheelEvent(QWheelEvent* event) {
  // A horizontal wheel (or Shift, which some platforms turn sideways) counts the same.
  const QPoint angle = event->angleDelta();
  const int units = angle.y() != 0 ? angle.y() : angle.x();
  if (onWheel && units != 0) {
    onWheel({units / 120.0, 1.0, (event->modifiers() & Qt::ShiftModifier) != 0});
  }
  event->accept();
}

void TQtDrawingArea::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  const bool shift = (mods & Qt::ShiftModifier) != 0;
  TViewKey key{};
  switch (event->key()) {
    case Qt::Key_Left: key = TViewKey::Left; break;
    case Qt::Key_Right: key = TViewKey::Right; break;
    case Qt::Key_Up: key = TViewKey::Up; break;
    case Qt::Key_Down: key = TViewKey::Down; break;
    case Qt::Key_Plus: key = TViewKey::Plus; break;
    case Qt::Key_Minus: key = TViewKey::Minus; break;
    case Qt::Key_PageUp: key = TViewKey::PageUp; break;
    case Qt::Key_PageDown: key = TViewKey::PageDown; break;
    default: QWidget::keyPressEvent(event); return;
  }
  if ((mods & ~Qt::ShiftModifier) != 0 || !onKey) {
    QWidget::keyPressEvent(event);
    return;
  }
  onKey(key, shift);
}

void TQtDrawingArea::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // As a browser's focus-visible: the ring for the keyboard's focus, not under a mouse's press.
  ring_ = event->reason() != Qt::MouseFocusReason;
  update();
}

void TQtDrawingArea::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  ring_ = false;
  update();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/qt_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include "app/qt/qt_controls.h"
#include "app/window_placement.h"

namespace {

// The frame assumed before the window manager says what its frame is: the designed outer size
// of the main window (811 × 540) less its client size (803 × 513).
const QMargins kDesignedFrame(4, 23, 4, 4);
// The most a frame is expected to take before the real one is known: the title bar Qt draws
// itself on Wayland is 30 pixels high within 3-pixel borders, window managers' are lower.
const QMargins kLargestExpectedFrame(4, 30, 4, 4);

// The frame's margins while the window system is still framing the window can be anything.
bool Plausible(const QMargins& frame) {
  const auto plausible = [](int margin) { return margin >= 0 && margin < 100; };
  return !frame.isNull() && plausible(frame.left()) && plausible(frame.top()) &&
         plausible(frame.right()) && plausible(frame.bottom());
}

}  // namespace

TQtWindow::TQtWindow(const QString& caption, int left, int top, int clientWidth, int clientHeight,
                     int fontHeight)
    : left_(left), top_(top) {
  setWindowTitle(caption);
  setFont(FontOfHeight(fontHeight));
  move(left, top);
  resize(clientWidth, clientHeight);
}

QScreen* TQtWindow::ScreenOfWindow() const {
  if (isVisible()) return screen();
  QScreen* designed = QGuiApplication::screenAt(QPoint(left_, top_));
  return designed != nullptr ? designed : screen();
}

QMargins TQtWindow::Frame() const {
  const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  return Plausible(frame) ? frame : kLargestExpectedFrame;
}

void TQtWindow::showEvent(QShowEvent* event) {
  if (placing_) FitOnScreen();
  QWidget::showEvent(event);
}

bool TQtWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::ScreenChangeInternal && onScreenChanged) onScreenChanged();
  if (placing_ && isVisible() &&
      (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
       event->type() == QEvent::WindowActivate)) {
    FitOnScreen();
    // Active and still unframed: no manager frames it, and from now on the user places it.
    if (event->type() == QEvent::WindowActivate) placing_ = false;
  }
  return handled;
}

void TQtWindow::FitOnScreen() {
  QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  const bool framed = Plausible(frame);
  if (!framed) frame = kDesignedFrame;
  const QScreen* screen = QGuiApplication::screenAt(QPoint(left_, top_));
  if (screen == nullptr) screen = this->screen();
  const QRect area = screen->availableGeometry();
  const TRect fitted = FitWindow({left_, top_, left_ + width() + frame.left() + frame.right(),
                                  top_ + height() + frame.top() + frame.bottom()},
                                 {area.left(), area.top(), area.right() + 1, area.bottom() + 1});
  if (!framed) {
    if (pos() != QPoint(fitted.left, fitted.top)) move(fitted.left, fitted.top);
    return;
  }
  placing_ = false;
  // Framed: place the client area, the one position every window manager takes as given.
  const QPoint client(fitted.left + frame.left(), fitted.top + frame.top());
  if (geometry().topLeft() != client) setGeometry(QRect(client, size()));
}

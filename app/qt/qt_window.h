// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt port's top-level window: made with the layout's caption and client size at its
// designed place, or moved just enough to fit the screen's available area; it tells the port
// when it has moved to a screen of another scale.

#include <QMargins>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <functional>

class TQtWindow : public QWidget {
 public:
  TQtWindow(const QString& caption, int left, int top, int clientWidth, int clientHeight,
            int fontHeight);

  // The screen the window opens on (its designed place's), or is on once shown.
  QScreen* ScreenOfWindow() const;
  // The title bar and borders around the client area: the window system's once it has framed
  // the window, until then the largest expected.
  QMargins Frame() const;

  std::function<void()> onScreenChanged;  // moved to another screen

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void FitOnScreen();

  int left_;
  int top_;
  // Until the window manager has framed the window its frame is only estimated; the moves,
  // resizes and activation after showing place it again, until the real frame is known or
  // the window is active.
  bool placing_ = true;
};

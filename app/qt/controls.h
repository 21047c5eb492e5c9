// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's controls: thin Qt widgets placed at fixed pixel positions, as designed at
// 96 pixels per inch. Font heights are character heights in pixels. They only report what the
// user does; what follows is the main window's.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <functional>

#include "app/screen_pixels.h"
#include "app/window_layout.h"
#include "render/bitmap.h"

// A caption colour of the window's layout; the system's window text is black.
QColor ColourOf(TColor colour);

// The sans-serif face the setup installs; metrics close to the classic dialog font.
inline constexpr const char* kFontFamily = "Liberation Sans";

// The program's face at a character height in pixels.
QFont FontOfHeight(int pixels);

// Sets one text colour of a control's palette.
void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// The main window's toolkit window: a top-level window with a caption and a client size,
// opened at its designed place, or moved just enough to fit the screen's available area.
class TQtForm : public QWidget {
 public:
  TQtForm(const QString& caption, int left, int top, int clientWidth, int clientHeight);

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

// A caption sized to its text from its left and top.
class TQtLabel : public QLabel {
 public:
  TQtLabel(QWidget* parent, const char* name, int left, int top, const QString& caption,
           const QColor& colour, int fontHeight);
};

// A single-line text field that reports its edits and its loss of the focus to another
// control of the window.
class TQtEdit : public QLineEdit {
 public:
  TQtEdit(QWidget* parent, const char* name, int left, int top, int width, int height);

  // Whether the whole text fits the field's visible width.
  bool TextFits() const;

  std::function<void()> onChanged;    // after an edit, and after a resize
  std::function<void()> onFocusLost;  // to another control of this window

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

// A push button. Space, Enter and the keypad's Enter press it when it has the focus.
class TQtButton : public QPushButton {
 public:
  TQtButton(QWidget* parent, const char* name, int left, int top, int width, int height,
            const QString& caption);

  std::function<void()> onClick;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The drawing area: shows the picture it was last given, nothing before. Painting only copies
// pixels; it never computes or converts the picture. The program's pixels are already in the
// byte order of Format_RGBA8888 but for their fourth byte, 0, which the toolkit would take as
// transparent: each pixel that changes is copied once with that byte opaque. Aligned to the
// left edge of its parent: it keeps its width and follows the parent's height.
class TQtImage : public QWidget {
 public:
  TQtImage(QWidget* parent, const char* name, int width, int height);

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

// Gives the main window the role of a frame and the drawing area that of a picture for
// screen readers (the toolkit would call both a mere filler).
void InstallAccessibleRoles();

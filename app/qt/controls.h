// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's controls: thin Qt widgets placed at fixed pixel positions, as designed at
// 96 pixels per inch. Font heights are character heights in pixels.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/window_layout.h"
#include "render/canvas.h"
#include "render/scaled_canvas.h"

// A caption colour of the window's layout; the system's window text is black.
QColor ColourOf(TColor colour);

// The sans-serif face the setup installs; metrics close to the classic dialog font.
inline constexpr const char* kFontFamily = "Liberation Sans";

// The program's face at a character height in pixels.
QFont FontOfHeight(int pixels);

// Sets one text colour of a control's palette.
void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// The base of the main window: a top-level window with a caption and a client size, opened at
// its designed place, or moved just enough to fit the screen's available area.
class TForm : public QWidget {
 public:
  TForm(const QString& caption, int left, int top, int clientWidth, int clientHeight);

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
class TLabel : public QLabel {
 public:
  TLabel(QWidget* parent, const char* name, int left, int top, const QString& caption,
         const QColor& colour, int fontHeight);
};

// A single-line text field. Without the focus it shows the start of its text, where the sign
// and the leading digits are; text that does not fit is shown whole in its tooltip.
class TEdit : public QLineEdit {
 public:
  TEdit(QWidget* parent, const char* name, int left, int top, int width, int height,
        const QString& accessibleName);
  std::string GetText() const { return text().toStdString(); }

  // Whether the whole text fits the field's visible width.
  bool TextFits() const;

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void TextChanged();
};

// A push button whose click runs its handler through the application's message dispatch.
// Space, Enter and the keypad's Enter press it when it has the focus.
class TButton : public QPushButton {
 public:
  TButton(QWidget* parent, const char* name, int left, int top, int width, int height,
          const QString& caption);
  void SetOnClick(std::function<void(QObject* sender)> handler);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The drawing area: shows the persistent picture of its surface, nothing before the surface
// exists. Painting only copies pixels; it never computes the picture. Aligned to the left edge
// of its parent: it keeps its width and follows the parent's height.
// On a screen that enlarges the window by a factor other than 1, what is drawn on the surface
// is drawn once more on a bitmap of the screen's resolution, and that bitmap is shown, so that
// lines stay crisp and even (see TScaledCanvas).
class TImage : public QWidget, public TDrawingArea {
 public:
  TImage(QWidget* parent, const char* name, int width, int height);

  TRect GetClientRect() const override { return {0, 0, width(), height()}; }
  TCanvas& GetCanvas() override;
  const TBitmap* Picture() const { return surface_.Picture(); }
  // The picture as the screen shows it; nullptr when the screen shows Picture() itself.
  const TBitmap* ScreenPicture() const { return screen_ ? &screen_->bitmap : nullptr; }
  // Grows with every change of the picture.
  unsigned long Changes() const { return changes_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TImageSurface surface_;
  std::unique_ptr<TScreenCopy> screen_;
  unsigned long changes_ = 0;
};

// Gives the main window the role of a frame and the drawing area that of a picture for
// screen readers (the toolkit would call both a mere filler).
void InstallAccessibleRoles();

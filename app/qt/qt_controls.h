// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt port's fields, buttons, check boxes and captions: thin widgets placed at fixed pixel
// positions, as designed at 96 pixels per inch. Font heights are character heights in pixels. They
// only report what the user does; what follows is the main window's.

#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include <functional>

#include "app/window_layout.h"

// A caption colour of the window's layout; the system's window text is black.
QColor ColourOf(TColor colour);

// The sans-serif face the setup installs; metrics close to the classic dialog font.
inline constexpr const char* kFontFamily = "Liberation Sans";

// The program's face at a character height in pixels.
QFont FontOfHeight(int pixels);

// Enter or the keypad's Enter, without Ctrl, Alt or Shift.
bool IsPlainEnter(const QKeyEvent& event);

// Sets one text colour of a control's palette.
void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// A caption sized to its text from its left and top.
class TQtLabel : public QLabel {
 public:
  TQtLabel(QWidget* parent, const char* name, int left, int top, const QString& caption,
           const QColor& colour, int fontHeight);
};

// A single-line text field that reports its edits, Enter pressed in it and its loss of the focus
// to another control of the window.
class TQtEdit : public QLineEdit {
 public:
  TQtEdit(QWidget* parent, const char* name, int left, int top, int width, int height);

  // Whether the whole text fits the field's visible width.
  bool TextFits() const;

  std::function<void()> onChanged;    // after an edit, and after a resize
  std::function<void()> onFocusLost;  // to another control of this window
  std::function<void()> onEnter;      // Enter pressed in the field, once while held

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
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

// A check box. Space, Enter and the keypad's Enter change it when it has the focus; a change
// by the user reports a click, one made by the program does not.
class TQtCheckBox : public QCheckBox {
 public:
  TQtCheckBox(QWidget* parent, const char* name, int left, int top, int width, int height,
              const QString& caption);

  std::function<void()> onClick;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

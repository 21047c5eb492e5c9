// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/qt_controls.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionFrame>

// Works on a copy of the palette and sets it back. A widget's palette changes only through
// setPalette, and all other roles keep their values.
void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

// A non-system colour holds red in its low byte, green in the next and blue in the third. For
// example, 0x0000FF00 gives QColor(0, 255, 0).
QColor ColourOf(TColor colour) {
  if (IsSystemColour(colour)) return QColor(0, 0, 0);
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

// Pixel size rather than point size, so the height does not follow the screen's dots per inch.
QFont FontOfHeight(int pixels) {
  QFont font(QString::fromLatin1(kFontFamily));
  font.setPixelSize(pixels);
  return font;
}

// Only KeypadModifier is tolerated, since the keypad's Enter carries it. Any other modifier, Meta
// included, rejects the key.
bool IsPlainEnter(const QKeyEvent& event) {
  const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
  return enter && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

TQtLabel::TQtLabel(QWidget* parent, const char* name, int left, int top, const QString& caption,
                   const QColor& colour, int fontHeight)
    : QLabel(caption, parent) {
  setObjectName(QString::fromLatin1(name));
  setFont(FontOfHeight(fontHeight));
  SetTextColour(this, QPalette::WindowText, colour);
  move(left, top);
  // Runs after the font and text are set, so the label's size comes from that font rather than the
  // default one.
  adjustSize();
}

TQtEdit::TQtEdit(QWidget* parent, const char* name, int left, int top, int width, int height)
    : QLineEdit(parent) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(left, top, width, height);
  // textChanged also fires for setText, so changes made by the program reach onChanged too.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (onChanged) onChanged();
  });
}

bool TQtEdit::TextFits() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  // The style's contents rectangle minus any text margins, then less the inset on both sides. For
  // example, a 100-pixel contents width leaves 96 pixels for the text's advance.
  const QRect contents = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                             .marginsRemoved(textMargins());
  constexpr int kTextInset = 2;  // QLineEdit keeps this much space on each side of the text
  return fontMetrics().horizontalAdvance(text()) <= contents.width() - 2 * kTextInset;
}

void TQtEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Another window or a menu over this one leaves the field its focus within the window.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason &&
      onFocusLost) {
    onFocusLost();
  }
}

void TQtEdit::keyPressEvent(QKeyEvent* event) {
  if (IsPlainEnter(*event)) {
    // A held key draws once: its repeats would close the message the first one opened.
    if (!event->isAutoRepeat() && onEnter) onEnter();
    // Accepted even when a repeat is skipped, so Enter never propagates to the parent window.
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TQtEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  // A resize counts as a change because whether the text fits depends on the width as well as the
  // text.
  if (onChanged) onChanged();
}

TQtButton::TQtButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                     const QString& caption)
    : QPushButton(caption, parent) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(left, top, width, height);
  // Off, so a focused button does not act as a dialog's default. Enter is handled in keyPressEvent
  // instead.
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (onClick) onClick();
  });
}

void TQtButton::keyPressEvent(QKeyEvent* event) {
  if (IsPlainEnter(*event)) {
    // A held key presses once, as Space does.
    if (!event->isAutoRepeat()) click();
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

TQtCheckBox::TQtCheckBox(QWidget* parent, const char* name, int left, int top, int width,
                         int height, const QString& caption)
    : QCheckBox(caption, parent) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(left, top, width, height);
  // clicked, unlike toggled, comes from the user alone.
  connect(this, &QCheckBox::clicked, this, [this] {
    if (onClick) onClick();
  });
}

void TQtCheckBox::keyPressEvent(QKeyEvent* event) {
  if (IsPlainEnter(*event)) {
    // click toggles the box and emits clicked, so Enter counts as a change by the user and reaches
    // onClick.
    if (!event->isAutoRepeat()) click();
    event->accept();
    return;
  }
  QCheckBox::keyPressEvent(event);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWindow>

#include <cmath>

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

QAccessibleInterface* AccessibleRole(const QString&, QObject* object) {
  if (auto* form = dynamic_cast<TQtForm*>(object)) {
    return new QAccessibleWidget(form, QAccessible::Window);
  }
  if (auto* image = dynamic_cast<TQtImage*>(object)) {
    return new QAccessibleWidget(image, QAccessible::Graphic);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() { QAccessible::installFactory(AccessibleRole); }

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

QColor ColourOf(TColor colour) {
  if (IsSystemColour(colour)) return QColor(0, 0, 0);
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

QFont FontOfHeight(int pixels) {
  QFont font(QString::fromLatin1(kFontFamily));
  font.setPixelSize(pixels);
  return font;
}

TQtForm::TQtForm(const QString& caption, int left, int top, int clientWidth, int clientHeight)
    : left_(left), top_(top) {
  setWindowTitle(caption);
  setFont(FontOfHeight(MainWindowLayout().fontHeight));
  move(left, top);
  resize(clientWidth, clientHeight);
}

QScreen* TQtForm::ScreenOfWindow() const {
  if (isVisible()) return screen();
  QScreen* designed = QGuiApplication::screenAt(QPoint(left_, top_));
  return designed != nullptr ? designed : screen();
}

QMargins TQtForm::Frame() const {
  const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  return Plausible(frame) ? frame : kLargestExpectedFrame;
}

void TQtForm::showEvent(QShowEvent* event) {
  if (placing_) FitOnScreen();
  QWidget::showEvent(event);
}

bool TQtForm::event(QEvent* event) {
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

void TQtForm::FitOnScreen() {
  QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  const bool framed = Plausible(frame);
  if (!framed) frame = kDesignedFrame;
  const QScreen* screen = QGuiApplication::screenAt(QPoint(left_, top_));
  if (screen == nullptr) screen = this->screen();
  const QRect area = screen->availableGeometry();
  const WindowPosition fitted = FitWindow({left_, top_, width() + frame.left() + frame.right(),
                                           height() + frame.top() + frame.bottom()},
                                          {area.x(), area.y(), area.width(), area.height()});
  if (!framed) {
    if (pos() != QPoint(fitted.left, fitted.top)) move(fitted.left, fitted.top);
    return;
  }
  placing_ = false;
  // Framed: place the client area, the one position every window manager takes as given.
  const QPoint client(fitted.left + frame.left(), fitted.top + frame.top());
  if (geometry().topLeft() != client) setGeometry(QRect(client, size()));
}

TQtLabel::TQtLabel(QWidget* parent, const char* name, int left, int top, const QString& caption,
                   const QColor& colour, int fontHeight)
    : QLabel(caption, parent) {
  setObjectName(QString::fromLatin1(name));
  setFont(FontOfHeight(fontHeight));
  SetTextColour(this, QPalette::WindowText, colour);
  move(left, top);
  adjustSize();
}

TQtEdit::TQtEdit(QWidget* parent, const char* name, int left, int top, int width, int height)
    : QLineEdit(parent) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(left, top, width, height);
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (onChanged) onChanged();
  });
}

bool TQtEdit::TextFits() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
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

void TQtEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  if (onChanged) onChanged();
}

TQtButton::TQtButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                     const QString& caption)
    : QPushButton(caption, parent) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(left, top, width, height);
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (onClick) onClick();
  });
}

void TQtButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    // A held key presses once, as Space does.
    if (!event->isAutoRepeat()) click();
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

TQtImage::TQtImage(QWidget* parent, const char* name, int width, int height) : QWidget(parent) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(0, 0, width, height);
  parent->installEventFilter(this);
}

void TQtImage::Show(const TBitmap& picture, double scale, const TRect& part) {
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

double TQtImage::ShownRatio() const {
  // A picture at the window's scale is the screen's pixels themselves: exactly the screen's
  // ratio, which the quotient may miss by a rounding, and the toolkit would then resample.
  const double ratio = pictureScale_ / shrink_;
  const double screen = devicePixelRatioF();
  return std::abs(ratio - screen) < 1e-9 * screen ? screen : ratio;
}

void TQtImage::SetShrink(double shrink) {
  shrink_ = shrink;
  if (!shown_.isNull()) shown_.setDevicePixelRatio(ShownRatio());
  update();
}

bool TQtImage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    resize(width(), parentWidget()->height());
  }
  return false;
}

void TQtImage::paintEvent(QPaintEvent* event) {
  if (shown_.isNull()) return;
  QPainter painter(this);
  painter.setClipRegion(event->region());
  painter.drawImage(0, 0, shown_);
}

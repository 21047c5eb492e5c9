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

#include "app/qt/application.h"
#include "app/window_placement.h"

namespace {

// The frame assumed before the window manager says what its frame is: the designed outer size
// of the main window (811 × 540) less its client size (803 × 513).
const QMargins kDesignedFrame(4, 23, 4, 4);

// Pixels are 0x00BBGGRR; the screen wants 0xFFRRGGBB.
QImage ToImage(const TBitmap& bitmap) {
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
  for (int y = 0; y < bitmap.Height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < bitmap.Width(); ++x) {
      const TColor c = bitmap.Pixel(x, y);
      line[x] = qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                     static_cast<int>((c >> 16) & 0xFF));
    }
  }
  return image;
}

QAccessibleInterface* AccessibleRole(const QString&, QObject* object) {
  if (auto* form = dynamic_cast<TForm*>(object)) {
    return new QAccessibleWidget(form, QAccessible::Window);
  }
  if (auto* image = dynamic_cast<TImage*>(object)) {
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

TForm::TForm(const QString& caption, int left, int top, int clientWidth, int clientHeight)
    : left_(left), top_(top) {
  setWindowTitle(caption);
  setFont(FontOfHeight(MainWindowLayout().fontHeight));
  move(left, top);
  resize(clientWidth, clientHeight);
}

void TForm::showEvent(QShowEvent* event) {
  if (placing_) FitOnScreen();
  QWidget::showEvent(event);
}

bool TForm::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (placing_ && isVisible() &&
      (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
       event->type() == QEvent::WindowActivate)) {
    FitOnScreen();
    // Active and still unframed: no manager frames it, and from now on the user places it.
    if (event->type() == QEvent::WindowActivate) placing_ = false;
  }
  return handled;
}

void TForm::FitOnScreen() {
  QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  // While the window manager is still framing the window the margins can be anything.
  const auto plausible = [](int margin) { return margin >= 0 && margin < 100; };
  const bool framed = !frame.isNull() && plausible(frame.left()) && plausible(frame.top()) &&
                      plausible(frame.right()) && plausible(frame.bottom());
  if (!framed) frame = kDesignedFrame;
  const QScreen* screen = QGuiApplication::screenAt(QPoint(left_, top_));
  if (screen == nullptr) screen = this->screen();
  const QRect area = screen->availableGeometry();
  const WindowPosition fitted =
      FitWindow({left_, top_, width() + frame.left() + frame.right(),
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

TLabel::TLabel(QWidget* parent, const char* name, int left, int top, const QString& caption,
               const QColor& colour, int fontHeight)
    : QLabel(caption, parent) {
  setObjectName(QString::fromLatin1(name));
  setFont(FontOfHeight(fontHeight));
  SetTextColour(this, QPalette::WindowText, colour);
  move(left, top);
  adjustSize();
}

TEdit::TEdit(QWidget* parent, const char* name, int left, int top, int width, int height,
             const QString& accessibleName)
    : QLineEdit(parent) {
  setObjectName(QString::fromLatin1(name));
  setAccessibleName(accessibleName);
  setGeometry(left, top, width, height);
  connect(this, &QLineEdit::textChanged, this, [this] { TextChanged(); });
}

bool TEdit::TextFits() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents =
      style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(
          textMargins());
  constexpr int kTextInset = 2;  // QLineEdit keeps this much space on each side of the text
  return fontMetrics().horizontalAdvance(text()) <= contents.width() - 2 * kTextInset;
}

void TEdit::TextChanged() { setToolTip(TextFits() ? QString() : text()); }

void TEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Another window or a menu over this one leaves the field its focus within the window.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
    setCursorPosition(0);
  }
}

void TEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  setToolTip(TextFits() ? QString() : text());
}

TButton::TButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                 const QString& caption)
    : QPushButton(caption, parent) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(left, top, width, height);
  setAutoDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    // A held key presses once, as Space does.
    if (!event->isAutoRepeat()) click();
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void TButton::SetOnClick(std::function<void(QObject* sender)> handler) {
  connect(this, &QPushButton::clicked, this, [this, handler = std::move(handler)] {
    Application->Dispatch([&] { handler(this); });
  });
}

TImage::TImage(QWidget* parent, const char* name, int width, int height)
    : QWidget(parent), surface_(width, height) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(0, 0, width, height);
  surface_.SetChangeListener([this] {
    ++changes_;
    update();
  });
  parent->installEventFilter(this);
}

TCanvas& TImage::GetCanvas() {
  TCanvas& surface = surface_.GetCanvas();
  const double scale = devicePixelRatioF();
  if (scale == 1.0) {
    screen_.reset();
    return surface;
  }
  return ScreenTee(screen_, surface, *surface_.Picture(), scale);
}

bool TImage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    resize(width(), parentWidget()->height());
  }
  return false;
}

void TImage::paintEvent(QPaintEvent*) {
  const TBitmap* picture = surface_.Picture();
  if (picture == nullptr) return;
  if (screen_ && screen_->scale != devicePixelRatioF()) {
    // Moved to a screen of another scale: its own copy comes with the next picture.
    screen_.reset();
  }
  if (screen_) {
    QImage image = ToImage(screen_->bitmap);
    image.setDevicePixelRatio(screen_->scale);
    QPainter(this).drawImage(0, 0, image);
  } else {
    QPainter(this).drawImage(0, 0, ToImage(*picture));
  }
}

void TImage::resizeEvent(QResizeEvent* event) {
  surface_.SetSize(event->size().width(), event->size().height());
  QWidget::resizeEvent(event);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/qt_message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSpacerItem>
#include <QTimer>

#include <algorithm>

namespace {

// A window manager's title bar shows the title in a bold face about a quarter larger than the
// window's, beside the window menu and up to three buttons (minimise, maximise, close), each
// about as wide as the bar is high.
int WindowManagerTitleWidth(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() * 5 / 4 : 14);
  const QFontMetrics metrics(font);
  constexpr int kTitleBarControls = 4;
  return metrics.horizontalAdvance(title) + kTitleBarControls * 2 * metrics.height();
}

// The title bar the toolkit draws itself on Wayland centres the title, at 14 pixels, across the
// whole bar, and cuts it off where its three 18-pixel buttons (5 apart, 8 from the right edge,
// within a 3-pixel border) begin: the title needs that much room on both sides of it.
int ToolkitTitleWidth(const QString& title) {
  QFont font = QApplication::font();
  font.setPixelSize(14);
  constexpr int kButtonsAndBorder = 3 + 8 + 3 * 18 + 3 * 5;
  return QFontMetrics(font).horizontalAdvance(title) + 2 * kButtonsAndBorder;
}

// The title bar the toolkit draws itself on Wayland has minimise and maximise buttons whatever
// the box's flags ask: the box does not follow them.
class StayNormal final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::WindowStateChange &&
        (box->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
      QTimer::singleShot(0, box, [box] { box->setWindowState(Qt::WindowNoState); });
    }
    return false;
  }
};

// A message opened by a held Enter stays open until Enter is pressed again: the key's repeats
// reach the box's button, and would close it at once.
class IgnoreHeldKeys final : public QObject {
 public:
  explicit IgnoreHeldKeys(QWidget* box) : QObject(box), box_(box) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool closes =
        key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    auto* widget = qobject_cast<QWidget*>(watched);
    return closes && key->isAutoRepeat() && widget != nullptr && widget->window() == box_;
  }

 private:
  QWidget* box_;
};

}  // namespace

int TitleBarWidth(const QString& title) {
  const int managed = WindowManagerTitleWidth(title);
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    return std::max(managed, ToolkitTitleWidth(title));
  }
  return managed;
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* mainWindow, const QString& title,
                                            const QString& text) {
  // The main window as the parent, not whichever window is active: a box without one is a
  // window of its own, modal to nothing and placed anywhere.
  auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, title, text, QMessageBox::Ok,
                                           mainWindow);
  box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowCloseButtonHint);
  box->installEventFilter(new StayNormal(box.get()));
  qApp->installEventFilter(new IgnoreHeldKeys(box.get()));
  // The box sizes itself to its text only; a spacer across its grid keeps the title whole.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    grid->addItem(new QSpacerItem(TitleBarWidth(title), 0, QSizePolicy::Fixed), grid->rowCount(), 0,
                  1, grid->columnCount());
  }
  return box;
}

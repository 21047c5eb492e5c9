// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/qt_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "app/qt/qt_drawing_area.h"
#include "app/qt/qt_window.h"

namespace {

// Gives a window or a drawing area a widget interface with a fixed role. Any other object gets
// nullptr, which leaves it to other factories or the toolkit's default.
QAccessibleInterface* AccessibleRole(const QString&, QObject* object) {
  if (auto* window = dynamic_cast<TQtWindow*>(object)) {
    return new QAccessibleWidget(window, QAccessible::Window);
  }
  if (auto* area = dynamic_cast<TQtDrawingArea*>(object)) {
    return new QAccessibleWidget(area, QAccessible::Graphic);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() { QAccessible::installFactory(AccessibleRole); }

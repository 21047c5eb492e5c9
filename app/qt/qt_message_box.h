// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's message box: always the main window's child, so that it is modal to the
// window and the window system places it over the window, whatever window is active when it
// is raised (a button pressed through the accessibility interface leaves another one active);
// only a close button in its title bar; wide enough for its whole title under the window
// manager's title bar and under the one the toolkit draws itself on Wayland. A held key's
// repeats do not close it.

#include <QMessageBox>
#include <QString>

#include <memory>

// A critical message box with an OK button, not yet shown; `mainWindow` is nullptr only while
// there is none yet.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* mainWindow, const QString& title,
                                            const QString& text);

// The least width, in the box's own units, at which its title shows whole in a title bar.
int TitleBarWidth(const QString& title);

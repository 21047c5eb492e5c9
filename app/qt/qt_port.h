// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's port on Qt Widgets.

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "app/window_port.h"

// Starts the toolkit, with its own texts in Slovene, and gives the port on it.
std::unique_ptr<TWindowPort> StartQtPort(int& argc, char** argv);

// For tests that drive the window as a user would: the port's window (nullptr before it is
// created), and the widget of a component by its name (nullptr where there is none).
QWidget* QtWindow(TWindowPort& port);
QWidget* QtControl(TWindowPort& port, const char* name);

// Replaces the message box, so that tests need not block; an empty reporter restores it.
void SetQtMessageReporter(TWindowPort& port, std::function<void(const std::string&)> reporter);

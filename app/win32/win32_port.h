// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's port on plain Win32: a top-level window that makes the system's controls
// from the layout's rows, places them for the window's resolution and routes their
// notifications to the main window. It holds no program logic.

#include <memory>

#include "app/win32/windows_api.h"
#include "app/window_port.h"

// Registers the window classes, readies the common controls and the accessibility service, and
// gives the port.
std::unique_ptr<TWindowPort> StartWin32Port(HINSTANCE instance);

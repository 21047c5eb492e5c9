// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The failure's message box on Win32: modal to the window, titled with the program's name.

#include "app/win32/windows_api.h"

#include <string>

// Shows `message` until Enter, Space or Escape is pressed anew (a key still held from before
// the box opened does not close it), then gives the focus back to the control that had it.
void ShowMessageBox(HWND owner, const std::string& message);

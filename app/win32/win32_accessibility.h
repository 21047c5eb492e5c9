// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says of a control where its caption does not say enough ("+" beside
// "Alfa"), where it has none (a coordinate field), or where it shows a picture.

#include "app/win32/windows_api.h"

#include <string>

// False where the system offers no annotation service; the control then keeps its own.
bool SetAccessibleName(HWND control, const std::wstring& name);
bool SetAccessibleDescription(HWND control, const std::wstring& description);

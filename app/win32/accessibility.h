// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names that a screen reader speaks for a control, where its caption does not say enough
// ("+" beside "Alfa") or it has none (a coordinate field).

#include <windows.h>

#include <string>

// False where the system offers no annotation service; the control then keeps its own name.
bool SetAccessibleName(HWND control, const std::wstring& name);

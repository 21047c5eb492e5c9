// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fields, buttons, check box, captions and text view on Win32: a control made from its row
// of the layout, what the main window asked of it, a field's text and whether it fits, a
// caption's size in its font, and a push button drawn with a caption colour of its own.

#include "app/win32/windows_api.h"

#include <functional>
#include <memory>
#include <string>

#include "app/win32/win32_drawing_area.h"
#include "app/window_layout.h"
#include "render/bitmap.h"

// One control of the window: its row, its system window and what the main window asked of it.
struct TWin32Control {
  const TComponent* component = nullptr;
  HWND handle = nullptr;
  std::function<void()> onClick;
  std::function<void()> onFocusLost;
  std::function<void()> onChanged;
  std::function<void()> onEnter;  // a field's
  std::wstring toolTip;
  std::unique_ptr<TDrawingAreaWindow> area;  // the drawing area's only
};

// The system's window for a component, placed as designed and not yet scaled: a push button
// (owner-drawn where its caption has a colour of its own), a field, a caption, the drawing
// area, a check box or the working's read-only multi-line view. Its control id is `id`. Throws
// where Windows makes none.
HWND CreateControlWindow(HWND parent, HINSTANCE instance, const TComponent& component, int id);

// A window's text, in UTF-8.
std::string WindowTextOf(HWND window);

// The size a window's text takes in `font`.
SIZE TextExtent(HWND window, HFONT font, const std::wstring& text);

// Whether an edit control's whole text fits its width in its font.
bool EditTextFits(HWND edit);

// Scrolls an edit control back to the start of its text, so that its sign and leading digits
// show.
void ShowEditStart(HWND edit);

// Draws an owner-drawn push button as the system does, with its caption in `colour`.
void DrawColouredButton(const DRAWITEMSTRUCT& item, TColor colour);

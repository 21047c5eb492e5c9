// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window on Win32: a top-level window with the system's controls made from the
// layout's rows, placed and given fonts for the window's resolution, and its window procedure,
// which routes the controls' notifications to what the main window asked for them. It holds
// no program logic.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/win32/controls.h"
#include "app/win32/windows_api.h"
#include "app/window_layout.h"
#include "app/window_port.h"

// The window, its controls and what the main window asked of them.
struct TWin32Window {
  struct Control {
    const TComponent* layout;
    HWND handle;
    std::function<void()> onClick;
    std::function<void()> onFocusLost;
    std::function<void()> onChanged;
    std::wstring toolTip;
    std::unique_ptr<TDrawingAreaWindow> area;  // the drawing area's only
  };

  explicit TWin32Window(HINSTANCE instance);
  ~TWin32Window();
  TWin32Window(const TWin32Window&) = delete;
  TWin32Window& operator=(const TWin32Window&) = delete;

  // Makes the window, not yet shown; then one control from its row.
  void Create(const TWindowLayout& layout);
  void AddControl(const TComponent& component);

  Control& Of(const TComponent& component) const;
  Control* OfHandle(HWND handle) const;
  void DestroyWindow();
  void Show();
  // The screen the window is on (before it shows, its designed place's), as the port reports it.
  TScreenRoom Room() const;
  // Lays the window out at `layoutDpi` (at most the monitor's): controls, fonts, client size.
  void SetLayoutDpi(UINT layoutDpi);
  // A failure's message box, owned by the window.
  void ShowBox(const std::string& message) const;
  // Handles a key that the dialog manager would not give its desktop meaning: Enter (and
  // keypad Enter) on a focused button presses it. True if the message was used.
  bool PreTranslate(const MSG& message) const;
  // Places and sizes a control, and gives it its font, for the window's resolution.
  void Place(Control& control);
  void ApplyDpi(UINT dpi);
  // The window at its size for the layout's resolution, its top-left corner at `wanted`, moved
  // just enough to lie on the screen's free area.
  void MoveOnto(HMONITOR screen, POINT wanted);
  HFONT FontOfHeight(int height);
  void AddToolTip(const Control& control) const;
  void FocusMoved(HWND from) const;
  // The window procedure's work; never lets an exception out.
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

  HINSTANCE instance;
  HWND handle = nullptr;
  UINT dpi = USER_DEFAULT_SCREEN_DPI;         // the window's layout: below the monitor's
                                              // where the window would not fit at that
  UINT monitorDpi = USER_DEFAULT_SCREEN_DPI;  // the monitor's, which the frame follows
  std::function<void()> onScreenChanged;      // moved to a monitor of another resolution
  std::vector<std::unique_ptr<Control>> controls;
  std::vector<std::pair<int, HFONT>> fonts;  // by designed height, at dpi
  HWND firstFocus = nullptr;  // the field that has the focus when the window first shows
  HWND lastFocus = nullptr;   // given back when the window is activated again
  HWND tooltips = nullptr;
  bool main = true;
  int nextId = 0;  // the next control's id
};

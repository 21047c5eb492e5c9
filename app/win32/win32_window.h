// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The top-level window on Win32: made from the layout, its controls kept by their row, placed
// and fitted on its monitor's free area, laid out again at a new resolution, the focus kept and
// given back, Enter on a focused button, and the window procedure that routes the controls'
// notifications to what the main window asked for them. It holds no program logic.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/win32/win32_controls.h"
#include "app/win32/windows_api.h"
#include "app/window_layout.h"
#include "app/window_port.h"

class TWin32Window {
 public:
  // Registers the window classes and readies the common controls and the accessibility service.
  explicit TWin32Window(HINSTANCE instance);
  ~TWin32Window();
  TWin32Window(const TWin32Window&) = delete;
  TWin32Window& operator=(const TWin32Window&) = delete;

  // Makes the window from `layout`, which outlives it, not yet shown; then one control from
  // its row.
  void Create(const TWindowLayout& layout);
  void AddControl(const TComponent& component);
  void Destroy();

  // The control of a component of the window's layout; std::logic_error for one not made.
  TWin32Control& ControlOf(const TComponent& component) const;
  HWND Handle() const { return handle_; }
  UINT Dpi() const { return dpi_; }

  // Shows the window at its designed place, fitted onto the monitor's free area.
  void Show();
  bool IsShown() const { return handle_ != nullptr && IsWindowVisible(handle_); }
  // Gives a field the focus, or, before the window shows, the focus it shows with.
  void Focus(HWND control);
  // The screen the window is on (before it shows, its designed place's).
  TScreenRoom Room() const;
  // Lays the window out at `layoutDpi` (at most the monitor's): controls, fonts, client size.
  void SetLayoutDpi(UINT layoutDpi);
  void OnScreenChanged(std::function<void()> moved) { onScreenChanged_ = std::move(moved); }

  // Handles a key that the dialog manager would not give its desktop meaning: Enter (and the
  // keypad's Enter) on a focused button presses it, and in a field tells the field's onEnter,
  // once however long it is held, and not with Ctrl or Alt. True if the message was used.
  bool PreTranslate(const MSG& message) const;

  // Runs `frame` once, when the messages already waiting have been handled; none after
  // Destroy.
  void RequestFrame(std::function<void()> frame);

 private:
  // The control whose system window this is; nullptr for none of the window's.
  TWin32Control* ControlOfHandle(HWND control) const;
  // Places and sizes a control, and gives it its font, for the window's resolution.
  void Place(TWin32Control& control);
  // A length of the layout in pixels, enough for the picture's: the drawing area's width and the
  // window's height, which the picture fills.
  int PictureLength(int layoutPixels) const;
  void ApplyDpi(UINT dpi);
  // The window at its size for the layout's resolution, its top-left corner at `wanted`, moved
  // just enough to lie on the monitor's free area.
  void MoveOnto(HMONITOR screen, POINT wanted);
  HFONT FontOf(int height, const std::wstring& face);
  void AddToolTip(const TWin32Control& control) const;
  void FocusMoved(HWND from) const;
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept;
  // The window procedure's work; never lets an exception out.
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

  HINSTANCE instance_;
  const TWindowLayout* layout_ = nullptr;
  HWND handle_ = nullptr;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;         // the window's layout: below the monitor's
                                               // where the window would not fit at that
  UINT monitorDpi_ = USER_DEFAULT_SCREEN_DPI;  // the monitor's, which the frame follows
  std::function<void()> onScreenChanged_;      // moved to a monitor of another resolution
  std::vector<std::unique_ptr<TWin32Control>> controls_;  // by the layout's row
  struct TFont {
    int height;  // designed
    std::wstring face;
    HFONT font;  // at dpi_
  };
  std::vector<TFont> fonts_;
  std::wstring workingFace_;   // the working's, chosen once
  HWND firstFocus_ = nullptr;  // the field that has the focus when the window first shows
  HWND lastFocus_ = nullptr;   // given back when the window is activated again
  HWND tooltips_ = nullptr;
  std::vector<std::function<void()>> frames_;  // asked for, not yet run
  bool main_ = true;  // closed by the user, not destroyed by the program: the loop ends
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of the main window on Win32: a top-level window that builds every component of the
// window's layout table, places it for the window's resolution and routes the controls'
// notifications. It holds no program logic.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/win32/controls.h"

class TForm {
 public:
  TForm();
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  HWND Handle() const { return handle_; }

  // Shows the window at its place, moved onto the screen's work area where it does not fit,
  // with the focus in the active control.
  void Show();

  // The control that has the focus when the window first shows.
  void SetActiveControl(TControl* control) { activeControl_ = control; }

  // Handles a key that the dialog manager would not give its desktop meaning: Enter (and
  // keypad Enter) on a focused button presses it. True if the message was used.
  bool PreTranslate(const MSG& message);

  // The window procedure's work; never lets an exception out.
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

 protected:
  TEdit* EditNamed(const char* name) const;
  TButton* ButtonNamed(const char* name) const;
  TLabel* LabelNamed(const char* name) const;
  TImage* ImageNamed(const char* name) const;

 private:
  TControl* ControlOf(HWND handle) const;
  TControl* Named(const char* name) const;
  void CreateControls();
  // Places and sizes every control, and makes the fonts, for the given resolution.
  void ApplyDpi(UINT dpi);
  HFONT FontOfHeight(int height);
  void SetAccessibleNames();
  void CreateTooltips();

  HWND handle_ = nullptr;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  std::vector<std::unique_ptr<TControl>> controls_;
  std::vector<std::pair<int, HFONT>> fonts_;  // by designed height, at dpi_
  TControl* activeControl_ = nullptr;
  HWND lastFocus_ = nullptr;  // given back when the window is activated again
  HWND tooltips_ = nullptr;
  std::wstring tooltipText_;  // the text the tooltip shows now
  bool main_ = true;
};

// Registers the window classes the forms use.
void RegisterFormClasses(HINSTANCE instance);

// The form whose top-level window this is; nullptr for any other window.
TForm* FormOf(HWND window);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's port on plain Win32: a top-level window that makes the system's controls
// from the layout's rows, places them for the window's resolution and routes their
// notifications to the main window. It holds no program logic.

#include "app/win32/windows_api.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/win32/controls.h"
#include "app/window_port.h"

class TWin32Port : public TWindowPort {
 public:
  // Registers the window classes and readies the common controls and the accessibility
  // service.
  explicit TWin32Port(HINSTANCE instance);
  ~TWin32Port() override;
  TWin32Port(const TWin32Port&) = delete;
  TWin32Port& operator=(const TWin32Port&) = delete;

  void CreateWindow(const TWindowLayout& layout) override;
  void DestroyWindow() override;
  void CreateControl(const TComponent& component) override;
  void SetTabOrder(const std::vector<const TComponent*>& order) override;
  std::string FieldText(const TComponent& field) const override;
  void SetFieldText(const TComponent& field, const std::string& text) override;
  void FocusField(const TComponent& field, bool selectAll) override;
  bool FieldTextFits(const TComponent& field) const override;
  void SetToolTip(const TComponent& component, const std::string& text) override;
  void ShowFieldStart(const TComponent& field) override;
  void OnClick(const TComponent& button, std::function<void()> click) override;
  void OnFocusLost(const TComponent& field, std::function<void()> focusLost) override;
  void OnTextChanged(const TComponent& field, std::function<void()> textChanged) override;
  int AreaHeight(const TComponent& image) const override;
  void ShowPicture(const TComponent& image, const TBitmap& picture, double scale,
                   const TRect& changed) override;
  void ShowMessage(const std::string& message) override;
  void SetAccessibleDescription(const TComponent& component, const std::string& words) override;
  double ScreenScale() const override;
  std::string DecimalSeparator() const override;
  int Run() override;

  // The window procedure's work; never lets an exception out.
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

 private:
  struct Control {
    const TComponent* layout;
    HWND handle;
    std::function<void()> onClick;
    std::function<void()> onFocusLost;
    std::function<void()> onChanged;
    std::wstring toolTip;
    std::unique_ptr<TDrawingAreaWindow> area;  // the drawing area's only
  };

  Control& Of(const TComponent& component) const;
  Control* OfHandle(HWND handle) const;
  void Show();
  // Handles a key that the dialog manager would not give its desktop meaning: Enter (and
  // keypad Enter) on a focused button presses it. True if the message was used.
  bool PreTranslate(const MSG& message);
  // Places and sizes a control, and gives it its font, for the window's resolution.
  void Place(Control& control);
  void ApplyDpi(UINT dpi);
  HFONT FontOfHeight(int height);
  void AddToolTip(const Control& control);
  void FocusMoved(HWND from);

  HINSTANCE instance_;
  HWND handle_ = nullptr;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::pair<int, HFONT>> fonts_;  // by designed height, at dpi_
  HWND firstFocus_ = nullptr;  // the field that has the focus when the window first shows
  HWND lastFocus_ = nullptr;   // given back when the window is activated again
  HWND tooltips_ = nullptr;
  bool main_ = true;
  int nextId_ = 0;
};

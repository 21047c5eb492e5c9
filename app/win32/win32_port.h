// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's port on plain Win32: every operation the main window asks of its toolkit,
// done on the window's controls, each found by its row of the layout. It holds no program logic.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/win32/win32_window.h"
#include "app/win32/windows_api.h"
#include "app/window_port.h"

// Every operation forwards to one TWin32Window; a component's control is found by its layout row,
// and ControlOf throws std::logic_error for a row whose control CreateControl has not made.
class TWin32Port final : public TWindowPort {
 public:
  // The window's constructor registers the form and drawing area classes, readies the common
  // controls and initialises COM on this thread, before any window exists.
  explicit TWin32Port(HINSTANCE instance) : window_(instance) {}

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
  void OnEnter(const TComponent& field, std::function<void()> enter) override;
  void OnTextChanged(const TComponent& field, std::function<void()> textChanged) override;
  void OnPointer(const TComponent& image,
                 std::function<void(const TPointerInput&)> pointer) override;
  void OnWheel(const TComponent& image, std::function<void(const TWheelInput&)> wheel) override;
  void OnViewKey(const TComponent& image, std::function<void(TViewKey, bool)> key) override;
  // Frames asked for before the posted message arrives are kept and run together, in the order
  // asked, by that one message.
  void RequestFrame(std::function<void()> frame) override;
  // In layout pixels, not screen pixels.
  int AreaHeight(const TComponent& image) const override;
  void ShowPicture(const TComponent& image, const TBitmap& picture, double scale,
                   const TRect& changed) override;
  void ShowMessage(const std::string& message) override;
  void SetAccessibleDescription(const TComponent& component, const std::string& words) override;
  double ScreenScale() const override;
  TScreenRoom ScreenRoom() const override;
  // `scale` is screen pixels per layout pixel; the window is refitted to its monitor's free area
  // when it is shown.
  void SetWindowScale(double scale) override;
  void OnScreenChanged(std::function<void()> moved) override;
  std::string DecimalSeparator() const override;
  void ShowWorking(const TComponent& view, const Working& working) override;
  void SetControlShown(const TComponent& component, bool shown) override;
  bool IsChecked(const TComponent& box) const override;
  void SetChecked(const TComponent& box, bool checked) override;
  void CopyToClipboard(const std::string& text) override;
  // Shows the window if CreateWindow has made it, then runs the message loop until WM_QUIT and
  // returns its exit code.
  int Run() override;

 private:
  // Throws, through ControlOf, for a component with no control.
  HWND HandleOf(const TComponent& component) const { return window_.ControlOf(component).handle; }

  // The only window this port drives; DestroyWindow and its destructor remove it.
  TWin32Window window_;
};

// Registers the window classes, readies the common controls and the accessibility service, and
// gives the port.
std::unique_ptr<TWindowPort> StartWin32Port(HINSTANCE instance);

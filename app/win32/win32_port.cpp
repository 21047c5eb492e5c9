// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/win32/win32_port.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/toolkit_port.h"
#include "app/win32/accessibility.h"
#include "app/win32/controls.h"
#include "app/win32/form_window.h"
#include "app/win32/wide_text.h"

using TWin32Port = TToolkitPort<TWin32Window>;

template <>
void TWin32Port::CreateWindow(const TWindowLayout& layout) {
  toolkit.Create(layout);
}

template <>
void TWin32Port::DestroyWindow() {
  toolkit.DestroyWindow();
}

template <>
void TWin32Port::CreateControl(const TComponent& component) {
  toolkit.AddControl(component);
}

template <>
void TWin32Port::SetTabOrder(const std::vector<const TComponent*>& order) {
  // Tab walks the controls in their Z order: each goes after the one before it.
  HWND previous = HWND_TOP;
  for (const TComponent* c : order) {
    const HWND control = toolkit.Of(*c).handle;
    SetWindowPos(control, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = control;
  }
}

template <>
std::string TWin32Port::FieldText(const TComponent& field) const {
  return WindowTextOf(toolkit.Of(field).handle);
}

template <>
void TWin32Port::SetFieldText(const TComponent& field, const std::string& text) {
  SetWindowTextW(toolkit.Of(field).handle, Widen(text).c_str());
}

template <>
void TWin32Port::FocusField(const TComponent& field, bool selectAll) {
  const HWND edit = toolkit.Of(field).handle;
  if (IsWindowVisible(toolkit.handle)) {
    SetFocus(edit);
  } else {
    toolkit.firstFocus = edit;
  }
  if (selectAll) SendMessageW(edit, EM_SETSEL, 0, -1);
}

template <>
bool TWin32Port::FieldTextFits(const TComponent& field) const {
  return EditTextFits(toolkit.Of(field).handle);
}

template <>
void TWin32Port::SetToolTip(const TComponent& component, const std::string& text) {
  toolkit.Of(component).toolTip = Widen(text);
}

template <>
void TWin32Port::ShowFieldStart(const TComponent& field) {
  ShowEditStart(toolkit.Of(field).handle);
}

template <>
void TWin32Port::OnClick(const TComponent& button, std::function<void()> click) {
  toolkit.Of(button).onClick = std::move(click);
}

template <>
void TWin32Port::OnFocusLost(const TComponent& field, std::function<void()> focusLost) {
  toolkit.Of(field).onFocusLost = std::move(focusLost);
}

template <>
void TWin32Port::OnTextChanged(const TComponent& field, std::function<void()> textChanged) {
  toolkit.Of(field).onChanged = std::move(textChanged);
}

template <>
int TWin32Port::AreaHeight(const TComponent& image) const {
  RECT client;
  ::GetClientRect(toolkit.Of(image).handle, &client);
  return MulDiv(client.bottom, USER_DEFAULT_SCREEN_DPI, static_cast<int>(toolkit.dpi));
}

template <>
void TWin32Port::ShowPicture(const TComponent& image, const TBitmap& picture, double scale,
                             const TRect& changed) {
  toolkit.Of(image).area->Show(picture, scale, changed);
}

template <>
void TWin32Port::ShowMessage(const std::string& message) {
  toolkit.ShowBox(message);
}

template <>
void TWin32Port::SetAccessibleDescription(const TComponent& component, const std::string& words) {
  ::SetAccessibleDescription(toolkit.Of(component).handle, Widen(words));
}

template <>
double TWin32Port::ScreenScale() const {
  return static_cast<double>(toolkit.dpi) / USER_DEFAULT_SCREEN_DPI;
}

template <>
TScreenRoom TWin32Port::ScreenRoom() const {
  return toolkit.Room();
}

template <>
void TWin32Port::SetWindowScale(double scale) {
  // Whole pixels per inch; the scale is one already, or the monitor's.
  const double dpi = std::clamp(scale * USER_DEFAULT_SCREEN_DPI, 1.0, 65536.0);
  toolkit.SetLayoutDpi(static_cast<UINT>(std::lround(dpi)));
}

template <>
void TWin32Port::OnScreenChanged(std::function<void()> moved) {
  toolkit.onScreenChanged = std::move(moved);
}

template <>
std::string TWin32Port::DecimalSeparator() const {
  // The user's regional settings; "." if Windows gives none.
  wchar_t separator[8] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) <= 1) return ".";
  return Narrow(separator);
}

template <>
int TWin32Port::Run() {
  if (toolkit.handle != nullptr && !IsWindowVisible(toolkit.handle)) toolkit.Show();
  MSG message;
  BOOL got;
  while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
    if (got == -1) break;
    // Tab, Shift+Tab, arrows and Space among the controls, as in a dialog; Enter presses the
    // focused button first.
    const HWND window = toolkit.handle;
    if (window != nullptr && GetAncestor(message.hwnd, GA_ROOT) == window) {
      if (toolkit.PreTranslate(message)) continue;
      if (IsDialogMessageW(window, &message)) continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

std::unique_ptr<TWindowPort> StartWin32Port(HINSTANCE instance) {
  return std::make_unique<TWin32Port>(instance);
}

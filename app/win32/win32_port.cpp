// SPDX-License-Identifier: GPL-3.0-or-later
// The port's operations, each on the control of its row; the message loop.
#include "app/win32/win32_port.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/win32/win32_accessibility.h"
#include "app/win32/win32_controls.h"
#include "app/win32/win32_message_box.h"
#include "app/win32/win32_text.h"
#include "app/win32/win32_working_view.h"

// Create destroys any window made before and keeps a pointer to the layout, so the layout must
// outlive the window, and every CreateControl call needs this to have run first.
void TWin32Port::CreateWindow(const TWindowLayout& layout) { window_.Create(layout); }

void TWin32Port::DestroyWindow() { window_.Destroy(); }

void TWin32Port::CreateControl(const TComponent& component) { window_.AddControl(component); }

// Each SetWindowPos puts a control just below the one before it, the first at the top: for the
// order a, b, c the Z order becomes a, b, c, and that is the order Tab follows in
// IsDialogMessageW.
void TWin32Port::SetTabOrder(const std::vector<const TComponent*>& order) {
  // Tab walks the controls in their Z order: each goes after the one before it.
  HWND previous = HWND_TOP;
  for (const TComponent* c : order) {
    const HWND control = HandleOf(*c);
    SetWindowPos(control, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = control;
  }
}

std::string TWin32Port::FieldText(const TComponent& field) const {
  return WindowTextOf(HandleOf(field));
}

void TWin32Port::SetFieldText(const TComponent& field, const std::string& text) {
  SetWindowTextW(HandleOf(field), Widen(text).c_str());
}

// Before the window is shown, Focus only remembers the field and Show gives it the focus later;
// the selection from 0 to -1, the whole text, is set at once in either case.
void TWin32Port::FocusField(const TComponent& field, bool selectAll) {
  const HWND edit = HandleOf(field);
  window_.Focus(edit);
  if (selectAll) SendMessageW(edit, EM_SETSEL, 0, -1);
}

bool TWin32Port::FieldTextFits(const TComponent& field) const {
  return EditTextFits(HandleOf(field));
}

void TWin32Port::SetToolTip(const TComponent& component, const std::string& text) {
  window_.ControlOf(component).toolTip = Widen(text);
}

void TWin32Port::ShowFieldStart(const TComponent& field) { ShowEditStart(HandleOf(field)); }

void TWin32Port::OnClick(const TComponent& button, std::function<void()> click) {
  window_.ControlOf(button).onClick = std::move(click);
}

void TWin32Port::OnFocusLost(const TComponent& field, std::function<void()> focusLost) {
  window_.ControlOf(field).onFocusLost = std::move(focusLost);
}

void TWin32Port::OnEnter(const TComponent& field, std::function<void()> enter) {
  window_.ControlOf(field).onEnter = std::move(enter);
}

void TWin32Port::OnTextChanged(const TComponent& field, std::function<void()> textChanged) {
  window_.ControlOf(field).onChanged = std::move(textChanged);
}

// The pointer, wheel and key handlers go to the drawing area that AddControl makes only for an
// Image component, so `image` must be such a row.
void TWin32Port::OnPointer(const TComponent& image,
                           std::function<void(const TPointerInput&)> pointer) {
  window_.ControlOf(image).area->onPointer = std::move(pointer);
}

void TWin32Port::OnWheel(const TComponent& image, std::function<void(const TWheelInput&)> wheel) {
  window_.ControlOf(image).area->onWheel = std::move(wheel);
}

void TWin32Port::OnViewKey(const TComponent& image, std::function<void(TViewKey, bool)> key) {
  window_.ControlOf(image).area->onKey = std::move(key);
}

void TWin32Port::RequestFrame(std::function<void()> frame) {
  window_.RequestFrame(std::move(frame));
}

// The client height is in screen pixels; MulDiv turns it back into layout pixels, rounded: 150
// pixels at 144 dots per inch give 150 × 96 / 144 = 100.
int TWin32Port::AreaHeight(const TComponent& image) const {
  RECT client;
  ::GetClientRect(HandleOf(image), &client);
  return MulDiv(client.bottom, USER_DEFAULT_SCREEN_DPI, static_cast<int>(window_.Dpi()));
}

void TWin32Port::ShowPicture(const TComponent& image, const TBitmap& picture, double scale,
                             const TRect& changed) {
  window_.ControlOf(image).area->Show(picture, scale, changed);
}

void TWin32Port::ShowMessage(const std::string& message) {
  ShowMessageBox(window_.Handle(), message);
}

void TWin32Port::SetAccessibleDescription(const TComponent& component, const std::string& words) {
  ::SetAccessibleDescription(HandleOf(component), Widen(words));
}

// The resolution in use for the layout, not the monitor's: 120 dots per inch give 1.25.
double TWin32Port::ScreenScale() const {
  return static_cast<double>(window_.Dpi()) / USER_DEFAULT_SCREEN_DPI;
}

TScreenRoom TWin32Port::ScreenRoom() const { return window_.Room(); }

void TWin32Port::SetWindowScale(double scale) {
  // Whole pixels per inch; the scale is one already, or the monitor's.
  const double dpi = std::clamp(scale * USER_DEFAULT_SCREEN_DPI, 1.0, 65536.0);
  // A scale of 1.5 gives 144; SetLayoutDpi then caps it at the monitor's resolution and does
  // nothing when it equals the one in use.
  window_.SetLayoutDpi(static_cast<UINT>(std::lround(dpi)));
}

void TWin32Port::OnScreenChanged(std::function<void()> moved) {
  window_.OnScreenChanged(std::move(moved));
}

std::string TWin32Port::DecimalSeparator() const {
  // The user's regional settings; "." if Windows gives none.
  wchar_t separator[8] = {};
  // The count includes the closing null, so 0 is a failure and 1 an empty separator; both fall
  // back to the point.
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) <= 1) return ".";
  return Narrow(separator);
}

void TWin32Port::ShowWorking(const TComponent& view, const Working& working) {
  ShowWorkingText(HandleOf(view), working);
}

void TWin32Port::SetControlShown(const TComponent& component, bool shown) {
  // SW_SHOWNA shows the control without activating it.
  ShowWindow(HandleOf(component), shown ? SW_SHOWNA : SW_HIDE);
}

bool TWin32Port::IsChecked(const TComponent& box) const {
  // An indeterminate box counts as unchecked.
  return SendMessageW(HandleOf(box), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TWin32Port::SetChecked(const TComponent& box, bool checked) {
  // Sends no BN_CLICKED, so the main window hears of no click.
  SendMessageW(HandleOf(box), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TWin32Port::CopyToClipboard(const std::string& text) {
  CopyToWin32Clipboard(window_.Handle(), text);
}

int TWin32Port::Run() {
  // Show places the window on the monitor of its designed corner and gives the focus that
  // FocusField remembered.
  if (window_.Handle() != nullptr && !window_.IsShown()) window_.Show();
  MSG message;
  BOOL got;
  // GetMessageW gives 0 for WM_QUIT, which ends the loop; its wParam, the 0 that WM_DESTROY posts
  // when the user closes the window, becomes the return value.
  while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
    if (got == -1) break;
    // Tab, Shift+Tab, arrows and Space among the controls, as in a dialog; Enter presses the
    // focused button first.
    const HWND window = window_.Handle();
    // Only messages for the main window or its controls take the dialog keys; windows of another
    // root, such as a message box, are dispatched plainly.
    if (window != nullptr && GetAncestor(message.hwnd, GA_ROOT) == window) {
      // PreTranslate takes every Enter on a button or field, repeated or not, so IsDialogMessageW
      // never turns it into a press of the default button.
      if (window_.PreTranslate(message)) continue;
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

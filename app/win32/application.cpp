// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/win32/application.h"

#include <commctrl.h>


#include "app/guarded_call.h"
#include "app/win32/wide_text.h"
#include "app/window_layout.h"
#include "geometry/number_text.h"

namespace {
// The one application object; Application below points at it.
TApplication theApplication;

// The decimal separator of the user's regional settings; "." if Windows gives none.
std::string RegionalDecimalSeparator() {
  // GetLocaleInfoEx counts the terminating zero in what it returns. So 0 means failure and 1 means
  // an empty separator, and both fall back to ".".
  wchar_t separator[8] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) <= 1) return ".";
  return Narrow(separator);
}
}  // namespace

TApplication* Application = &theApplication;

void TApplication::Initialize(HINSTANCE instance) {
  instance_ = instance;
  // The common controls are set up before the form classes are registered, and the separator is
  // handed over last.
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                      ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  RegisterFormClasses(instance);
  SetDecimalSeparator(RegionalDecimalSeparator());
}

int TApplication::Run() {
  MSG message;
  BOOL got;
  // GetMessageW answers 0 on WM_QUIT and -1 on error; an error ends the loop.
  while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
    if (got == -1) break;
    // Tab, Shift+Tab, arrows and Space among the controls, as in a dialog; Enter presses the
    // focused button first.
    const HWND top = GetAncestor(message.hwnd, GA_ROOT);
    // Only messages for a form's windows get the form's own key handling. It comes before
    // IsDialogMessageW so the form can take a key the dialog handling would otherwise consume.
    if (top != nullptr && FormOf(top) != nullptr) {
      if (FormOf(top)->PreTranslate(message)) continue;
      if (IsDialogMessageW(top, &message)) continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // After WM_QUIT, wParam holds the code that was posted with it.
  return static_cast<int>(message.wParam);
}

void TApplication::ShowException(const std::exception& error) {
  HWND owner = GetActiveWindow();
  MessageBoxW(owner, Widen(error.what()).c_str(), Widen(kProgramName).c_str(),
              MB_OK | MB_ICONERROR);
}

void TApplication::Dispatch(const std::function<void()>& handler) noexcept {
  CallGuarded(handler, [this](const std::exception& error) { ShowException(error); });
}

// The forms are held by unique_ptr, so clearing the vector destroys each of them.
void TApplication::Terminate() { forms_.clear(); }

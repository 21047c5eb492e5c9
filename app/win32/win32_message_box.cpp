// SPDX-License-Identifier: GPL-3.0-or-later
// The failure's message box: the system's, with the keyboard's auto-repeat kept out of it.
#include "app/win32/win32_message_box.h"

#include "app/win32/win32_text.h"
#include "app/window_layout.h"

namespace {

constexpr LPARAM kRepeated = LPARAM{1} << 30;  // WM_KEYDOWN and WM_CHAR: the key was down before

// Enter held on the button that opened the box keeps repeating into it; those repeats must not
// press the box's button. Enter and Space share their virtual-key codes with their characters.
LRESULT CALLBACK DropRepeatedKeys(int code, WPARAM removal, LPARAM lParam) noexcept {
  if (code == HC_ACTION && removal == PM_REMOVE) {
    auto& message = *reinterpret_cast<MSG*>(lParam);
    const bool key = message.message == WM_KEYDOWN || message.message == WM_CHAR;
    const bool closing = message.wParam == VK_RETURN || message.wParam == VK_SPACE;
    if (key && closing && (message.lParam & kRepeated) != 0) message.message = WM_NULL;
  }
  return CallNextHookEx(nullptr, code, removal, lParam);
}

}  // namespace

void ShowMessageBox(HWND owner, const std::string& message) {
  const HWND focus = GetFocus();
  // Every message the thread takes while the box is open passes the hook.
  const HHOOK hook =
      SetWindowsHookExW(WH_GETMESSAGE, DropRepeatedKeys, nullptr, GetCurrentThreadId());
  MessageBoxW(owner != nullptr ? owner : GetActiveWindow(), Widen(message).c_str(),
              Widen(kProgramName).c_str(), MB_OK | MB_ICONERROR);
  if (hook != nullptr) UnhookWindowsHookEx(hook);
  // Back to the control that had the focus when the box opened.
  if (focus != nullptr && IsWindow(focus)) SetFocus(focus);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The fields, buttons and captions: made from their rows, measured, and the coloured button.
#include "app/win32/win32_controls.h"

#include <uxtheme.h>
#include <vsstyle.h>

#include <algorithm>
#include <stdexcept>

#include "app/win32/win32_text.h"
#include "app/win32/win32_working_view.h"

namespace {

// The buffer has room for one more character because GetWindowTextW writes a terminating null.
// Resizing to the count it copied drops that null. For example, "12.5" has length 4, the buffer
// holds 5, 4 are copied and the result has 4 characters. A failure that returns 0 or less gives an
// empty string.
std::wstring WideWindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(std::max(copied, 0)));
  return text;
}

}  // namespace

HWND CreateControlWindow(HWND parent, HINSTANCE instance, const TComponent& c, int id) {
  // A label stays a plain STATIC window; each other kind replaces the class and adds its styles.
  const wchar_t* windowClass = L"STATIC";
  DWORD style = WS_CHILD | WS_VISIBLE;
  DWORD exStyle = 0;
  switch (c.kind) {
    case TComponentKind::Button:
      windowClass = L"BUTTON";
      // Buttons with a system colour stay ordinary push buttons; any other colour makes the button
      // owner-drawn, to be painted by DrawColouredButton.
      style |= static_cast<DWORD>(IsSystemColour(c.colour) ? BS_PUSHBUTTON : BS_OWNERDRAW);
      break;
    case TComponentKind::Edit:
      windowClass = L"EDIT";
      style |= ES_AUTOHSCROLL;
      exStyle |= WS_EX_CLIENTEDGE;
      break;
    case TComponentKind::Label: style |= SS_LEFTNOWORDWRAP | SS_NOPREFIX; break;
    case TComponentKind::CheckBox:
      windowClass = L"BUTTON";
      style |= BS_AUTOCHECKBOX;
      break;
    case TComponentKind::TextView:
      windowClass = WorkingViewClass();
      style |= ES_READONLY | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL;
      exStyle |= WS_EX_CLIENTEDGE;
      break;
    case TComponentKind::Image: windowClass = TDrawingAreaWindow::kClassName; break;
  }
  // Rows marked kNoTabStop are left out of Tab navigation.
  if (c.tabOrder != kNoTabStop) style |= WS_TABSTOP;
  const HWND control = CreateWindowExW(
      exStyle, windowClass, Widen(c.caption).c_str(), style, c.left, c.top, c.width, c.height,
      parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
  // Throws instead of returning null, so callers never hold a missing control.
  if (control == nullptr) throw std::runtime_error("Okna ni bilo mogoče ustvariti.");
  return control;
}

std::string WindowTextOf(HWND window) { return Narrow(WideWindowText(window)); }

SIZE TextExtent(HWND window, HFONT font, const std::wstring& text) {
  const HDC dc = GetDC(window);
  // The font is selected into the window's DC only for the measurement. The previous object is put
  // back before the DC is released.
  const HGDIOBJ old = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return extent;
}

void ShowEditStart(HWND edit) {
  // A selection from 0 to 0 puts the caret at the start with nothing selected; EM_SCROLLCARET then
  // scrolls the field to it.
  SendMessageW(edit, EM_SETSEL, 0, 0);
  SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

// Compares the text's width in the field's own font with its formatting rectangle. For example,
// text 130 pixels wide in a 120-pixel rectangle gives false.
bool EditTextFits(HWND edit) {
  const HFONT font = reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0));
  const SIZE extent = TextExtent(edit, font, WideWindowText(edit));
  RECT format;  // the part of the field that shows text, without its margins
  SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  return extent.cx <= format.right - format.left;
}

void DrawColouredButton(const DRAWITEMSTRUCT& item, TColor colour) {
  const HDC dc = item.hDC;
  const HWND button = item.hwndItem;
  RECT face = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool focused = (item.itemState & ODS_FOCUS) != 0;
  if (const HTHEME theme = IsAppThemed() ? OpenThemeData(button, L"BUTTON") : nullptr) {
    // The theme has no separate focused state here, so a focused button is drawn as the defaulted
    // one.
    const int state = pressed ? PBS_PRESSED : focused ? PBS_DEFAULTED : PBS_NORMAL;
    DrawThemeBackground(theme, dc, BP_PUSHBUTTON, state, &face, nullptr);
    CloseThemeData(theme);
  } else {
    DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    // Without a theme, a pressed caption is shifted one pixel right and down so that it moves with
    // the sunken face.
    if (pressed) OffsetRect(&face, 1, 1);
  }
  const std::wstring caption = WideWindowText(button);
  const HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)));
  // Transparent mode keeps the face that was just drawn behind the caption.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour);  // TColor and COLORREF are both 0x00BBGGRR
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &face,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, old);
  // The focus rectangle is drawn only when the system is not hiding focus cues, inset 4 pixels
  // from the button's edge.
  if (focused && (item.itemState & ODS_NOFOCUSRECT) == 0) {
    RECT mark = item.rcItem;
    InflateRect(&mark, -4, -4);
    DrawFocusRect(dc, &mark);
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/win32/win32_port.h"

#include <commctrl.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/toolkit_port.h"
#include "app/win32/accessibility.h"
#include "app/win32/controls.h"
#include "app/win32/wide_text.h"
#include "app/window_placement.h"

namespace {

constexpr const wchar_t* kFormClassName = L"PlaneIntersectionForm";
constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL, which Enter and Esc send
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;
// Posted when a field has lost the focus, to see where the focus went.
constexpr UINT kFocusMoved = WM_APP + 1;

int Scale(int designed, UINT dpi) {
  return MulDiv(designed, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

// The per-window resolution functions came with Windows 10; older systems have one resolution
// for the whole screen.
UINT DpiOf(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (getDpiForWindow != nullptr) return getDpiForWindow(window);
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

// The outer size of a window whose client area has the given size.
SIZE OuterSize(int clientWidth, int clientHeight, UINT dpi) {
  using AdjustFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
  static const auto adjustForDpi = reinterpret_cast<AdjustFunction>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
  RECT rect{0, 0, clientWidth, clientHeight};
  if (adjustForDpi != nullptr) {
    adjustForDpi(&rect, kFormStyle, FALSE, kFormExStyle, dpi);
  } else {
    AdjustWindowRectEx(&rect, kFormStyle, FALSE, kFormExStyle);
  }
  return {rect.right - rect.left, rect.bottom - rect.top};
}

// The window, its controls and what the main window asked of them.
struct TWin32 {
  struct Control {
    const TComponent* layout;
    HWND handle;
    std::function<void()> onClick;
    std::function<void()> onFocusLost;
    std::function<void()> onChanged;
    std::wstring toolTip;
    std::unique_ptr<TDrawingAreaWindow> area;  // the drawing area's only
  };

  explicit TWin32(HINSTANCE instance);
  ~TWin32();
  TWin32(const TWin32&) = delete;
  TWin32& operator=(const TWin32&) = delete;

  Control& Of(const TComponent& component) const;
  Control* OfHandle(HWND handle) const;
  void DestroyWindow();
  void Show();
  // A failure's message box, owned by the window.
  void ShowBox(const std::string& message) const;
  // Handles a key that the dialog manager would not give its desktop meaning: Enter (and
  // keypad Enter) on a focused button presses it. True if the message was used.
  bool PreTranslate(const MSG& message) const;
  // Places and sizes a control, and gives it its font, for the window's resolution.
  void Place(Control& control);
  void ApplyDpi(UINT dpi);
  HFONT FontOfHeight(int height);
  void AddToolTip(const Control& control) const;
  void FocusMoved(HWND from) const;
  // The window procedure's work; never lets an exception out.
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

  HINSTANCE instance;
  HWND handle = nullptr;
  UINT dpi = USER_DEFAULT_SCREEN_DPI;
  std::vector<std::unique_ptr<Control>> controls;
  std::vector<std::pair<int, HFONT>> fonts;  // by designed height, at dpi
  HWND firstFocus = nullptr;  // the field that has the focus when the window first shows
  HWND lastFocus = nullptr;   // given back when the window is activated again
  HWND tooltips = nullptr;
  bool main = true;
  int nextId = kFirstControlId;
};

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam,
                               LPARAM lParam) noexcept {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* state = reinterpret_cast<TWin32*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (state == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return state->HandleMessage(window, message, wParam, lParam);
}

void Notify(const std::function<void()>& handler) {
  if (handler) handler();
}

TWin32::TWin32(HINSTANCE module) : instance(module) {
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                     ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&classes);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = FormProcedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kFormClassName;
  RegisterClassExW(&windowClass);
  TDrawingAreaWindow::RegisterClass(instance);
  // The accessibility service, for the names and descriptions; without it controls keep their
  // own.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

TWin32::~TWin32() {
  DestroyWindow();
  for (const auto& [height, font] : fonts) DeleteObject(font);
}

void TWin32::DestroyWindow() {
  if (handle != nullptr) {
    main = false;  // destroyed by the program, not closed by the user: no quit message
    SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
    ::DestroyWindow(handle);  // its controls and tooltips with it
  }
  handle = nullptr;
  tooltips = nullptr;
  firstFocus = lastFocus = nullptr;
  controls.clear();
}

void TWin32::AddToolTip(const Control& control) const {
  if (tooltips == nullptr) return;  // the fields work without
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = handle;
  tool.uId = reinterpret_cast<UINT_PTR>(control.handle);
  tool.lpszText = LPSTR_TEXTCALLBACKW;  // asked for when shown: the text changes
  SendMessageW(tooltips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

TWin32::Control& TWin32::Of(const TComponent& component) const {
  for (const auto& control : controls) {
    if (control->layout == &component) return *control;
  }
  throw std::logic_error(std::string("no control ") + component.name);
}

TWin32::Control* TWin32::OfHandle(HWND window) const {
  for (const auto& control : controls) {
    if (control->handle == window) return control.get();
  }
  return nullptr;
}

void TWin32::ShowBox(const std::string& message) const {
  const HWND focus = GetFocus();
  MessageBoxW(handle != nullptr ? handle : GetActiveWindow(), Widen(message).c_str(),
              Widen(kProgramName).c_str(), MB_OK | MB_ICONERROR);
  // Back to the control that had the focus when the box opened.
  if (focus != nullptr && IsWindow(focus)) SetFocus(focus);
}

void TWin32::Show() {
  const TWindowLayout& layout = MainWindowLayout();
  const SIZE outer =
      OuterSize(Scale(layout.clientWidth, dpi), Scale(layout.clientHeight, dpi), dpi);
  const POINT designed{layout.left, layout.top};
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromPoint(designed, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  const WindowPosition place =
      FitWindow({layout.left, layout.top, outer.cx, outer.cy},
                {work.left, work.top, work.right - work.left, work.bottom - work.top});
  SetWindowPos(handle, nullptr, place.left, place.top, outer.cx, outer.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(handle, SW_SHOWNORMAL);
  UpdateWindow(handle);
  if (firstFocus != nullptr) SetFocus(firstFocus);
}

bool TWin32::PreTranslate(const MSG& message) const {
  if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN) return false;
  Control* control = OfHandle(GetFocus());
  if (control == nullptr || control->layout->kind != TComponentKind::Button) return false;
  Notify(control->onClick);
  return true;
}

HFONT TWin32::FontOfHeight(int height) {
  for (const auto& [h, font] : fonts) {
    if (h == height) return font;
  }
  // A negative height asks for that character height, as the layout means it.
  const HFONT font =
      CreateFontW(-Scale(height, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                  Widen(MainWindowLayout().fontFamily).c_str());
  fonts.emplace_back(height, font);
  return font;
}

void TWin32::Place(Control& control) {
  const TComponent& c = *control.layout;
  const HFONT font = FontOfHeight(c.fontHeight != 0 ? c.fontHeight : MainWindowLayout().fontHeight);
  SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  int width = Scale(c.width, dpi);
  int height = Scale(c.height, dpi);
  if (c.kind == TComponentKind::Label) {
    // A caption sizes itself to its text, as it was designed to.
    const HDC dc = GetDC(control.handle);
    const HGDIOBJ old = SelectObject(dc, font);
    const std::wstring text = Widen(c.caption);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(control.handle, dc);
    width = std::max(width, static_cast<int>(extent.cx));
    height = std::max(height, static_cast<int>(extent.cy));
  }
  if (c.kind == TComponentKind::Image) {
    RECT client;  // aligned to the left edge: as high as the window
    ::GetClientRect(handle, &client);
    height = client.bottom;
    control.area->SetDpi(dpi);
  }
  SetWindowPos(control.handle, nullptr, Scale(c.left, dpi), Scale(c.top, dpi), width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32::ApplyDpi(UINT resolution) {
  dpi = resolution;
  std::vector<std::pair<int, HFONT>> oldFonts;
  oldFonts.swap(fonts);
  for (const auto& control : controls) Place(*control);
  for (const auto& [height, font] : oldFonts) DeleteObject(font);
  InvalidateRect(handle, nullptr, TRUE);
  // What fits in a field changes with its font.
  for (const auto& control : controls) Notify(control->onChanged);
}

void TWin32::FocusMoved(HWND from) const {
  // Only a move to another control of this window counts; a message box or another program
  // leaves the field as it is.
  const HWND to = GetFocus();
  if (to == nullptr || to == from || !IsChild(handle, to)) return;
  if (Control* field = OfHandle(from)) Notify(field->onFocusLost);
}

LRESULT TWin32::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  try {
    switch (message) {
      case WM_COMMAND: {
        Control* control = OfHandle(reinterpret_cast<HWND>(lParam));
        if (control == nullptr) return 0;
        const TComponentKind kind = control->layout->kind;
        if (kind == TComponentKind::Button && HIWORD(wParam) == BN_CLICKED) {
          Notify(control->onClick);
        } else if (kind == TComponentKind::Edit && HIWORD(wParam) == EN_CHANGE) {
          Notify(control->onChanged);
        } else if (kind == TComponentKind::Edit && HIWORD(wParam) == EN_KILLFOCUS) {
          PostMessageW(handle, kFocusMoved, 0, reinterpret_cast<LPARAM>(control->handle));
        }
        return 0;
      }
      case kFocusMoved:
        FocusMoved(reinterpret_cast<HWND>(lParam));
        return 0;
      case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (Control* button = OfHandle(item.hwndItem)) {
          DrawColouredButton(item, button->layout->colour);
          return TRUE;
        }
        break;
      }
      case WM_NOTIFY: {
        // The tooltip the main window set for the field; none where it set none.
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code != TTN_GETDISPINFOW) break;
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
        Control* field = OfHandle(reinterpret_cast<HWND>(header->idFrom));
        if (field == nullptr) break;
        info->lpszText = field->toolTip.data();
        return 0;
      }
      case WM_CTLCOLORSTATIC: {
        const HDC dc = reinterpret_cast<HDC>(wParam);
        const Control* control = OfHandle(reinterpret_cast<HWND>(lParam));
        const TColor colour = control != nullptr ? control->layout->colour : clWindowText;
        // TColor and COLORREF share the 0x00BBGGRR layout.
        SetTextColor(dc, IsSystemColour(colour) ? GetSysColor(COLOR_WINDOWTEXT) : colour);
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
      }
      case WM_SIZE:
        for (const auto& control : controls) {
          if (!control->area) continue;
          SetWindowPos(control->handle, nullptr, 0, 0, Scale(control->layout->width, dpi),
                       HIWORD(lParam), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
          InvalidateRect(control->handle, nullptr, FALSE);
        }
        return 0;
      case WM_DPICHANGED: {
        ApplyDpi(HIWORD(wParam));
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(handle, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
      }
      case WM_ACTIVATE:
        // As a dialog does: the control that had the focus gets it back.
        if (LOWORD(wParam) == WA_INACTIVE) {
          const HWND focus = GetFocus();
          if (focus != nullptr && IsChild(handle, focus)) lastFocus = focus;
          return 0;
        }
        if (lastFocus != nullptr && IsWindow(lastFocus)) {
          SetFocus(lastFocus);
          return 0;
        }
        break;
      case WM_DESTROY:
        if (main) PostQuitMessage(0);
        handle = nullptr;
        return 0;
      default:
        break;
    }
  } catch (const std::exception& error) {
    try {
      ShowBox(error.what());
    } catch (...) {
    }
    return 0;
  } catch (...) {
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

using TWin32Port = TToolkitPort<TWin32>;

template <>
void TWin32Port::CreateWindow(const TWindowLayout& layout) {
  toolkit.DestroyWindow();
  toolkit.main = true;
  toolkit.handle = CreateWindowExW(kFormExStyle, kFormClassName, Widen(layout.caption).c_str(),
                                   kFormStyle, layout.left, layout.top, CW_USEDEFAULT,
                                   CW_USEDEFAULT, nullptr, nullptr, toolkit.instance, &toolkit);
  if (toolkit.handle == nullptr) throw std::runtime_error("Okna ni bilo mogoče ustvariti.");
  toolkit.dpi = DpiOf(toolkit.handle);
  toolkit.tooltips =
      CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, toolkit.handle,
                      nullptr, toolkit.instance, nullptr);
  toolkit.nextId = kFirstControlId;
}

template <>
void TWin32Port::DestroyWindow() {
  toolkit.DestroyWindow();
}

template <>
void TWin32Port::CreateControl(const TComponent& c) {
  const wchar_t* windowClass = L"STATIC";
  DWORD style = WS_CHILD | WS_VISIBLE;
  DWORD exStyle = 0;
  switch (c.kind) {
    case TComponentKind::Button:
      windowClass = L"BUTTON";
      style |= static_cast<DWORD>(IsSystemColour(c.colour) ? BS_PUSHBUTTON : BS_OWNERDRAW);
      break;
    case TComponentKind::Edit:
      windowClass = L"EDIT";
      style |= ES_AUTOHSCROLL;
      exStyle |= WS_EX_CLIENTEDGE;
      break;
    case TComponentKind::Label:
      style |= SS_LEFTNOWORDWRAP | SS_NOPREFIX;
      break;
    case TComponentKind::Image:
      windowClass = TDrawingAreaWindow::kClassName;
      break;
  }
  if (c.tabOrder != kNoTabStop) style |= WS_TABSTOP;
  const HWND child = CreateWindowExW(
      exStyle, windowClass, Widen(c.caption).c_str(), style, c.left, c.top, c.width, c.height,
      toolkit.handle, reinterpret_cast<HMENU>(static_cast<INT_PTR>(toolkit.nextId++)),
      toolkit.instance, nullptr);
  if (child == nullptr) throw std::runtime_error("Okna ni bilo mogoče ustvariti.");
  auto control = std::make_unique<TWin32::Control>();
  control->layout = &c;
  control->handle = child;
  if (c.kind == TComponentKind::Image) {
    control->area = std::make_unique<TDrawingAreaWindow>(child, toolkit.dpi);
  }
  if (c.kind == TComponentKind::Edit) toolkit.AddToolTip(*control);
  if (*c.accessibleName != '\0') SetAccessibleName(child, Widen(c.accessibleName));
  toolkit.Place(*control);
  toolkit.controls.push_back(std::move(control));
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/win32/win32_port.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "app/win32/accessibility.h"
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

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam,
                               LPARAM lParam) noexcept {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* port = reinterpret_cast<TWin32Port*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (port == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return port->HandleMessage(window, message, wParam, lParam);
}

void Notify(const std::function<void()>& handler) {
  if (handler) handler();
}

}  // namespace

TWin32Port::TWin32Port(HINSTANCE instance) : instance_(instance) {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                      ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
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

TWin32Port::~TWin32Port() {
  DestroyWindow();
  for (const auto& [height, font] : fonts_) DeleteObject(font);
}

void TWin32Port::CreateWindow(const TWindowLayout& layout) {
  DestroyWindow();
  main_ = true;
  handle_ = CreateWindowExW(kFormExStyle, kFormClassName, Widen(layout.caption).c_str(),
                            kFormStyle, layout.left, layout.top, CW_USEDEFAULT, CW_USEDEFAULT,
                            nullptr, nullptr, instance_, this);
  if (handle_ == nullptr) throw std::runtime_error("Okna ni bilo mogoče ustvariti.");
  dpi_ = DpiOf(handle_);
  tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                              handle_, nullptr, instance_, nullptr);
  nextId_ = kFirstControlId;
}

void TWin32Port::DestroyWindow() {
  if (handle_ != nullptr) {
    main_ = false;  // destroyed by the program, not closed by the user: no quit message
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    ::DestroyWindow(handle_);  // its controls and tooltips with it
  }
  handle_ = nullptr;
  tooltips_ = nullptr;
  firstFocus_ = lastFocus_ = nullptr;
  controls_.clear();
}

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
  const HWND child = CreateWindowExW(exStyle, windowClass, Widen(c.caption).c_str(), style,
                                     c.left, c.top, c.width, c.height, handle_,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId_++)),
                                     instance_, nullptr);
  if (child == nullptr) throw std::runtime_error("Okna ni bilo mogoče ustvariti.");
  auto control = std::make_unique<Control>();
  control->layout = &c;
  control->handle = child;
  if (c.kind == TComponentKind::Image) {
    control->area = std::make_unique<TDrawingAreaWindow>(child, dpi_);
  }
  if (c.kind == TComponentKind::Edit) AddToolTip(*control);
  if (*c.accessibleName != '\0') SetAccessibleName(child, Widen(c.accessibleName));
  Place(*control);
  controls_.push_back(std::move(control));
}

void TWin32Port::AddToolTip(const Control& control) {
  if (tooltips_ == nullptr) return;  // the fields work without
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = handle_;
  tool.uId = reinterpret_cast<UINT_PTR>(control.handle);
  tool.lpszText = LPSTR_TEXTCALLBACKW;  // asked for when shown: the text changes
  SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void TWin32Port::SetTabOrder(const std::vector<const TComponent*>& order) {
  // Tab walks the controls in their Z order: each goes after the one before it.
  HWND previous = HWND_TOP;
  for (const TComponent* c : order) {
    const HWND handle = Of(*c).handle;
    SetWindowPos(handle, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = handle;
  }
}

TWin32Port::Control& TWin32Port::Of(const TComponent& component) const {
  for (const auto& control : controls_) {
    if (control->layout == &component) return *control;
  }
  throw std::logic_error(std::string("no control ") + component.name);
}

TWin32Port::Control* TWin32Port::OfHandle(HWND handle) const {
  for (const auto& control : controls_) {
    if (control->handle == handle) return control.get();
  }
  return nullptr;
}

std::string TWin32Port::FieldText(const TComponent& field) const {
  return WindowTextOf(Of(field).handle);
}

void TWin32Port::SetFieldText(const TComponent& field, const std::string& text) {
  SetWindowTextW(Of(field).handle, Widen(text).c_str());
}

void TWin32Port::FocusField(const TComponent& field, bool selectAll) {
  const HWND edit = Of(field).handle;
  if (IsWindowVisible(handle_)) {
    SetFocus(edit);
  } else {
    firstFocus_ = edit;
  }
  if (selectAll) SendMessageW(edit, EM_SETSEL, 0, -1);
}

bool TWin32Port::FieldTextFits(const TComponent& field) const {
  return EditTextFits(Of(field).handle);
}

void TWin32Port::SetToolTip(const TComponent& component, const std::string& text) {
  Of(component).toolTip = Widen(text);
}

void TWin32Port::ShowFieldStart(const TComponent& field) { ShowEditStart(Of(field).handle); }

void TWin32Port::OnClick(const TComponent& button, std::function<void()> click) {
  Of(button).onClick = std::move(click);
}

void TWin32Port::OnFocusLost(const TComponent& field, std::function<void()> focusLost) {
  Of(field).onFocusLost = std::move(focusLost);
}

void TWin32Port::OnTextChanged(const TComponent& field, std::function<void()> textChanged) {
  Of(field).onChanged = std::move(textChanged);
}

int TWin32Port::AreaHeight(const TComponent& image) const {
  RECT client;
  ::GetClientRect(Of(image).handle, &client);
  return MulDiv(client.bottom, USER_DEFAULT_SCREEN_DPI, static_cast<int>(dpi_));
}

void TWin32Port::ShowPicture(const TComponent& image, const TBitmap& picture, double scale,
                             const TRect& changed) {
  Of(image).area->Show(picture, scale, changed);
}

void TWin32Port::ShowMessage(const std::string& message) {
  const HWND focus = GetFocus();
  MessageBoxW(handle_ != nullptr ? handle_ : GetActiveWindow(), Widen(message).c_str(),
              Widen(kProgramName).c_str(), MB_OK | MB_ICONERROR);
  // Back to the control that had the focus when the box opened.
  if (focus != nullptr && IsWindow(focus)) SetFocus(focus);
}

void TWin32Port::SetAccessibleDescription(const TComponent& component, const std::string& words) {
  ::SetAccessibleDescription(Of(component).handle, Widen(words));
}

double TWin32Port::ScreenScale() const {
  return static_cast<double>(dpi_) / USER_DEFAULT_SCREEN_DPI;
}

std::string TWin32Port::DecimalSeparator() const {
  // The user's regional settings; "." if Windows gives none.
  wchar_t separator[8] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) <= 1) return ".";
  return Narrow(separator);
}

int TWin32Port::Run() {
  if (handle_ != nullptr && !IsWindowVisible(handle_)) Show();
  MSG message;
  BOOL got;
  while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
    if (got == -1) break;
    // Tab, Shift+Tab, arrows and Space among the controls, as in a dialog; Enter presses the
    // focused button first.
    if (handle_ != nullptr && GetAncestor(message.hwnd, GA_ROOT) == handle_) {
      if (PreTranslate(message)) continue;
      if (IsDialogMessageW(handle_, &message)) continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

void TWin32Port::Show() {
  const TWindowLayout& layout = MainWindowLayout();
  const SIZE outer =
      OuterSize(Scale(layout.clientWidth, dpi_), Scale(layout.clientHeight, dpi_), dpi_);
  const POINT designed{layout.left, layout.top};
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromPoint(designed, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  const WindowPosition place =
      FitWindow({layout.left, layout.top, outer.cx, outer.cy},
                {work.left, work.top, work.right - work.left, work.bottom - work.top});
  SetWindowPos(handle_, nullptr, place.left, place.top, outer.cx, outer.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(handle_, SW_SHOWNORMAL);
  UpdateWindow(handle_);
  if (firstFocus_ != nullptr) SetFocus(firstFocus_);
}

bool TWin32Port::PreTranslate(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN) return false;
  Control* control = OfHandle(GetFocus());
  if (control == nullptr || control->layout->kind != TComponentKind::Button) return false;
  Notify(control->onClick);
  return true;
}

HFONT TWin32Port::FontOfHeight(int height) {
  for (const auto& [h, font] : fonts_) {
    if (h == height) return font;
  }
  // A negative height asks for that character height, as the layout means it.
  const HFONT font =
      CreateFontW(-Scale(height, dpi_), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                  Widen(MainWindowLayout().fontFamily).c_str());
  fonts_.emplace_back(height, font);
  return font;
}

void TWin32Port::Place(Control& control) {
  const TComponent& c = *control.layout;
  const HFONT font = FontOfHeight(c.fontHeight != 0 ? c.fontHeight : MainWindowLayout().fontHeight);
  SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  int width = Scale(c.width, dpi_);
  int height = Scale(c.height, dpi_);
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
    ::GetClientRect(handle_, &client);
    height = client.bottom;
    control.area->SetDpi(dpi_);
  }
  SetWindowPos(control.handle, nullptr, Scale(c.left, dpi_), Scale(c.top, dpi_), width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32Port::ApplyDpi(UINT dpi) {
  dpi_ = dpi;
  std::vector<std::pair<int, HFONT>> oldFonts;
  oldFonts.swap(fonts_);
  for (const auto& control : controls_) Place(*control);
  for (const auto& [height, font] : oldFonts) DeleteObject(font);
  InvalidateRect(handle_, nullptr, TRUE);
  // What fits in a field changes with its font.
  for (const auto& control : controls_) Notify(control->onChanged);
}

void TWin32Port::FocusMoved(HWND from) {
  // Only a move to another control of this window counts; a message box or another program
  // leaves the field as it is.
  const HWND to = GetFocus();
  if (to == nullptr || to == from || !IsChild(handle_, to)) return;
  if (Control* field = OfHandle(from)) Notify(field->onFocusLost);
}

LRESULT TWin32Port::HandleMessage(HWND window, UINT message, WPARAM wParam,
                                  LPARAM lParam) noexcept {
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
          PostMessageW(handle_, kFocusMoved, 0, reinterpret_cast<LPARAM>(control->handle));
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
        for (const auto& control : controls_) {
          if (!control->area) continue;
          SetWindowPos(control->handle, nullptr, 0, 0, Scale(control->layout->width, dpi_),
                       HIWORD(lParam), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
          InvalidateRect(control->handle, nullptr, FALSE);
        }
        return 0;
      case WM_DPICHANGED: {
        ApplyDpi(HIWORD(wParam));
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(handle_, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
      }
      case WM_ACTIVATE:
        // As a dialog does: the control that had the focus gets it back.
        if (LOWORD(wParam) == WA_INACTIVE) {
          const HWND focus = GetFocus();
          if (focus != nullptr && IsChild(handle_, focus)) lastFocus_ = focus;
          return 0;
        }
        if (lastFocus_ != nullptr && IsWindow(lastFocus_)) {
          SetFocus(lastFocus_);
          return 0;
        }
        break;
      case WM_DESTROY:
        if (main_) PostQuitMessage(0);
        handle_ = nullptr;
        return 0;
      default:
        break;
    }
  } catch (const std::exception& error) {
    try {
      ShowMessage(error.what());
    } catch (...) {
    }
    return 0;
  } catch (...) {
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

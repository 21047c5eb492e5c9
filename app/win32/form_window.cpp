// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/win32/form_window.h"

#include <commctrl.h>

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "app/win32/accessibility.h"
#include "app/win32/wide_text.h"
#include "app/window_placement.h"

namespace {

// Each window of this class keeps its TWin32Window in its user data, which is set during
// WM_NCCREATE.
constexpr const wchar_t* kFormClassName = L"PlaneIntersectionForm";
constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL, which Enter and Esc send
// OuterSize adds the frame for exactly these styles, so they must match the ones CreateWindowExW
// gets.
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;
// Posted when a field has lost the focus, to see where the focus went.
constexpr UINT kFocusMoved = WM_APP + 1;

// Converts designed pixels at 96 per inch to the given resolution, rounded: 100 at 120 dpi gives
// 125.
int Scale(int designed, UINT dpi) {
  return MulDiv(designed, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

// The per-window resolution functions came with Windows 10; older systems have one resolution
// for the whole screen.
UINT DpiOf(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  // Looked up once per process; it is null on systems without per-window resolution, which leaves
  // the screen-wide value.
  static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (getDpiForWindow != nullptr) return getDpiForWindow(window);
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

// The outer size of a window whose client area has the given size.
// The monitor's free area, without task bars.
WindowRect WorkArea(HMONITOR screen) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(screen, &monitor);
  const RECT& work = monitor.rcWork;
  // The work area as a position and size rather than two corners, which is the form FitWindow
  // takes.
  return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

SIZE OuterSize(int clientWidth, int clientHeight, UINT dpi) {
  using AdjustFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
  // When it is absent, the frame comes from the system's resolution and dpi goes unused.
  static const auto adjustForDpi = reinterpret_cast<AdjustFunction>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
  RECT rect{0, 0, clientWidth, clientHeight};
  if (adjustForDpi != nullptr) {
    adjustForDpi(&rect, kFormStyle, FALSE, kFormExStyle, dpi);
  } else {
    AdjustWindowRectEx(&rect, kFormStyle, FALSE, kFormExStyle);
  }
  // With left and top pushed negative by the frame, the differences include borders and caption.
  return {rect.right - rect.left, rect.bottom - rect.top};
}

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    // The this pointer given to CreateWindowExW arrives here and serves every later message;
    // earlier messages, and all of them after DestroyWindow clears it, go to DefWindowProcW.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* state = reinterpret_cast<TWin32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (state == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return state->HandleMessage(window, message, wParam, lParam);
}

// Handlers are optional: an empty std::function is skipped.
void Notify(const std::function<void()>& handler) {
  if (handler) handler();
}

}  // namespace

TWin32Window::TWin32Window(HINSTANCE module) : instance(module) {
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                     ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  // Loads the common control classes, the tooltip class among them, before any window uses them.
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

// Destroying the window first, then the fonts, keeps any control from holding a deleted font.
TWin32Window::~TWin32Window() {
  DestroyWindow();
  for (const auto& [height, font] : fonts) DeleteObject(font);
}

// May be called again: a previous window, its controls and handlers go first, and ids restart at
// 100.
void TWin32Window::Create(const TWindowLayout& layout) {
  DestroyWindow();
  main = true;
  handle = CreateWindowExW(kFormExStyle, kFormClassName, Widen(layout.caption).c_str(), kFormStyle,
                           layout.left, layout.top, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                           instance, this);
  if (handle == nullptr) throw std::runtime_error("Okna ni bilo mogoče ustvariti.");
  // Both start at the monitor's resolution; SetLayoutDpi can later lower dpi while monitorDpi
  // stays.
  dpi = monitorDpi = DpiOf(handle);
  // May be null; AddToolTip checks for that.
  tooltips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, handle,
                             nullptr, instance, nullptr);
  nextId = kFirstControlId;
}

// Tab walks controls in the order they are added; each one gets the next id and is placed at once
// at the current resolution.
void TWin32Window::AddControl(const TComponent& c) {
  const wchar_t* windowClass = L"STATIC";
  DWORD style = WS_CHILD | WS_VISIBLE;
  DWORD exStyle = 0;
  switch (c.kind) {
    case TComponentKind::Button:
      windowClass = L"BUTTON";
      // Owner-drawn only for a colour of its own, which WM_DRAWITEM then draws.
      style |= static_cast<DWORD>(IsSystemColour(c.colour) ? BS_PUSHBUTTON : BS_OWNERDRAW);
      break;
    case TComponentKind::Edit:
      windowClass = L"EDIT";
      style |= ES_AUTOHSCROLL;
      exStyle |= WS_EX_CLIENTEDGE;
      break;
    case TComponentKind::Label: style |= SS_LEFTNOWORDWRAP | SS_NOPREFIX; break;
    case TComponentKind::Image: windowClass = TDrawingAreaWindow::kClassName; break;
  }
  if (c.tabOrder != kNoTabStop) style |= WS_TABSTOP;
  const HWND child = CreateWindowExW(
      exStyle, windowClass, Widen(c.caption).c_str(), style, c.left, c.top, c.width, c.height,
      handle, reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId++)), instance, nullptr);
  if (child == nullptr) throw std::runtime_error("Okna ni bilo mogoče ustvariti.");
  auto control = std::make_unique<Control>();
  control->layout = &c;
  control->handle = child;
  if (c.kind == TComponentKind::Image) {
    // Made before Place, which hands the drawing area the resolution.
    control->area = std::make_unique<TDrawingAreaWindow>(child, dpi);
  }
  if (c.kind == TComponentKind::Edit) AddToolTip(*control);
  // An empty accessible name leaves the control its own.
  if (*c.accessibleName != '\0') SetAccessibleName(child, Widen(c.accessibleName));
  Place(*control);
  controls.push_back(std::move(control));
}

void TWin32Window::DestroyWindow() {
  if (handle != nullptr) {
    main = false;  // destroyed by the program, not closed by the user: no quit message
    // Detached first, so the messages of the destruction reach DefWindowProcW and not this object.
    SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
    ::DestroyWindow(handle);  // its controls and tooltips with it
  }
  handle = nullptr;
  tooltips = nullptr;
  firstFocus = lastFocus = nullptr;
  // The controls' windows died with their parent; only their records go here.
  controls.clear();
  onScreenChanged = nullptr;  // the main window it would call is going
}

// TTF_IDISHWND makes uId the field's handle, which WM_NOTIFY's idFrom gives back; TTF_SUBCLASS
// lets the tooltip watch the field's mouse itself.
void TWin32Window::AddToolTip(const Control& control) const {
  if (tooltips == nullptr) return;  // the fields work without
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = handle;
  tool.uId = reinterpret_cast<UINT_PTR>(control.handle);
  tool.lpszText = LPSTR_TEXTCALLBACKW;  // asked for when shown: the text changes
  SendMessageW(tooltips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// Matches by address, so the component must be the very entry passed to AddControl; if none is
// found, std::logic_error is thrown.
TWin32Window::Control& TWin32Window::Of(const TComponent& component) const {
  for (const auto& control : controls) {
    if (control->layout == &component) return *control;
  }
  throw std::logic_error(std::string("no control ") + component.name);
}

TWin32Window::Control* TWin32Window::OfHandle(HWND window) const {
  for (const auto& control : controls) {
    if (control->handle == window) return control.get();
  }
  return nullptr;
}

void TWin32Window::ShowBox(const std::string& message) const {
  const HWND focus = GetFocus();
  // Owned by this window when there is one, otherwise by whatever window is active.
  MessageBoxW(handle != nullptr ? handle : GetActiveWindow(), Widen(message).c_str(),
              Widen(kProgramName).c_str(), MB_OK | MB_ICONERROR);
  // Back to the control that had the focus when the box opened.
  if (focus != nullptr && IsWindow(focus)) SetFocus(focus);
}

// The room the window has on its screen: the monitor's scale, its work area and the frame's size.
TScreenRoom TWin32Window::Room() const {
  const TWindowLayout& layout = MainWindowLayout();
  // A visible window is measured on its own monitor; a hidden one on the monitor nearest its
  // designed corner.
  const HMONITOR screen =
      IsWindowVisible(handle)
          ? MonitorFromWindow(handle, MONITOR_DEFAULTTONEAREST)
          : MonitorFromPoint(POINT{layout.left, layout.top}, MONITOR_DEFAULTTONEAREST);
  const WindowRect work = WorkArea(screen);
  // A zero client area leaves only the frame: borders and caption at the monitor's resolution.
  const SIZE frame = OuterSize(0, 0, monitorDpi);
  // The scale is monitor pixels per pixel at 96 dpi: 144 dpi gives 1.5.
  return {static_cast<double>(monitorDpi) / USER_DEFAULT_SCREEN_DPI,
          {work.width, work.height},
          {frame.cx, frame.cy}};
}

void TWin32Window::SetLayoutDpi(UINT layoutDpi) {
  // The layout never exceeds the monitor's resolution nor drops below 1: on a 144 dpi monitor, 200
  // becomes 144.
  layoutDpi = std::clamp(layoutDpi, 1u, monitorDpi);
  if (layoutDpi == dpi) return;
  ApplyDpi(layoutDpi);
  if (!IsWindowVisible(handle)) return;  // Show() sizes it
  RECT now{};
  GetWindowRect(handle, &now);
  // A visible window keeps its corner but is resized and, where it no longer fits, moved onto the
  // work area of its current monitor.
  MoveOnto(MonitorFromWindow(handle, MONITOR_DEFAULTTONEAREST), POINT{now.left, now.top});
}

void TWin32Window::MoveOnto(HMONITOR screen, POINT wanted) {
  const TWindowLayout& layout = MainWindowLayout();
  // The client is sized at the layout resolution and the frame at the monitor's: with layout 96 on
  // a 144 dpi monitor, a 400-pixel client stays 400 inside a frame sized for 144.
  const SIZE outer =
      OuterSize(Scale(layout.clientWidth, dpi), Scale(layout.clientHeight, dpi), monitorDpi);
  // FitWindow supplies the position only; the outer size stays as computed.
  const WindowPosition place =
      FitWindow({wanted.x, wanted.y, outer.cx, outer.cy}, WorkArea(screen));
  SetWindowPos(handle, nullptr, place.left, place.top, outer.cx, outer.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32Window::Show() {
  const TWindowLayout& layout = MainWindowLayout();
  const POINT designed{layout.left, layout.top};
  MoveOnto(MonitorFromPoint(designed, MONITOR_DEFAULTTONEAREST), designed);
  ShowWindow(handle, SW_SHOWNORMAL);
  UpdateWindow(handle);
  // Focus is set after showing, since a control of a hidden window cannot take it; firstFocus is
  // null after DestroyWindow.
  if (firstFocus != nullptr) SetFocus(firstFocus);
}

bool TWin32Window::PreTranslate(const MSG& message) const {
  if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN) return false;
  Control* control = OfHandle(GetFocus());
  // Only Enter on a focused button of this window counts; keypad Enter shares the same virtual
  // key.
  if (control == nullptr || control->layout->kind != TComponentKind::Button) return false;
  Notify(control->onClick);
  return true;
}

// Cached per designed height at the current dpi, and ApplyDpi empties the cache; a height of 9 at
// 120 dpi is asked for as -11.
HFONT TWin32Window::FontOfHeight(int height) {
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

void TWin32Window::Place(Control& control) {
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
    // Never smaller than the scaled design size, and larger where the text needs it.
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

void TWin32Window::ApplyDpi(UINT resolution) {
  dpi = resolution;
  std::vector<std::pair<int, HFONT>> oldFonts;
  oldFonts.swap(fonts);
  // Place gets its fonts through FontOfHeight, so every control has one at the new resolution
  // before the old ones are deleted.
  for (const auto& control : controls) Place(*control);
  for (const auto& [height, font] : oldFonts) DeleteObject(font);
  InvalidateRect(handle, nullptr, TRUE);
  // What fits in a field changes with its font.
  for (const auto& control : controls) Notify(control->onChanged);
}

// Runs from the posted kFocusMoved, after the focus has settled, and receives the field that lost
// it.
void TWin32Window::FocusMoved(HWND from) const {
  // Only a move to another control of this window counts; a message box or another program
  // leaves the field as it is.
  const HWND to = GetFocus();
  // Focus returning to the same field, or going nowhere, leaves the field alone.
  if (to == nullptr || to == from || !IsChild(handle, to)) return;
  if (Control* field = OfHandle(from)) Notify(field->onFocusLost);
}

LRESULT TWin32Window::HandleMessage(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept {
  try {
    switch (message) {
      case WM_COMMAND: {
        // Commands from windows that are not controls of this window are ignored.
        Control* control = OfHandle(reinterpret_cast<HWND>(lParam));
        if (control == nullptr) return 0;
        const TComponentKind kind = control->layout->kind;
        if (kind == TComponentKind::Button && HIWORD(wParam) == BN_CLICKED) {
          Notify(control->onClick);
        } else if (kind == TComponentKind::Edit && HIWORD(wParam) == EN_CHANGE) {
          Notify(control->onChanged);
        } else if (kind == TComponentKind::Edit && HIWORD(wParam) == EN_KILLFOCUS) {
          // Posted rather than handled now: by the time it arrives, the focus has reached its new
          // window, which FocusMoved looks at.
          PostMessageW(handle, kFocusMoved, 0, reinterpret_cast<LPARAM>(control->handle));
        }
        return 0;
      }
      case kFocusMoved: FocusMoved(reinterpret_cast<HWND>(lParam)); return 0;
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
        // toolTip lives in the control record, so the text stays valid after this handler returns,
        // when the tooltip reads it.
        info->lpszText = field->toolTip.data();
        return 0;
      }
      case WM_CTLCOLORSTATIC: {
        const HDC dc = reinterpret_cast<HDC>(wParam);
        const Control* control = OfHandle(reinterpret_cast<HWND>(lParam));
        // A static that is not a control of this window gets the default window-text colour.
        const TColor colour = control != nullptr ? control->layout->colour : clWindowText;
        // TColor and COLORREF share the 0x00BBGGRR layout.
        SetTextColor(dc, IsSystemColour(colour) ? GetSysColor(COLOR_WINDOWTEXT) : colour);
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        // A system brush, owned by the system and never deleted.
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
      }
      case WM_SIZE:
        for (const auto& control : controls) {
          // Only drawing areas follow the window's height.
          if (!control->area) continue;
          SetWindowPos(control->handle, nullptr, 0, 0, Scale(control->layout->width, dpi),
                       HIWORD(lParam), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
          // FALSE: the area repaints its pixels without erasing first.
          InvalidateRect(control->handle, nullptr, FALSE);
        }
        return 0;
      case WM_DPICHANGED: {
        // On a monitor of another resolution: first at that monitor's, where Windows suggests,
        // then at the scale the main window chooses for that monitor.
        monitorDpi = HIWORD(wParam);
        // HIWORD(wParam) is the new monitor's vertical resolution; monitorDpi takes it, so frames
        // and Room measure that monitor.
        ApplyDpi(monitorDpi);
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(handle, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // Called last, so the handler finds the window already rescaled and placed on the new
        // monitor.
        Notify(onScreenChanged);
        return 0;
      }
      case WM_ACTIVATE:
        // As a dialog does: the control that had the focus gets it back.
        if (LOWORD(wParam) == WA_INACTIVE) {
          const HWND focus = GetFocus();
          // Only a focus inside this window is remembered.
          if (focus != nullptr && IsChild(handle, focus)) lastFocus = focus;
          return 0;
        }
        if (lastFocus != nullptr && IsWindow(lastFocus)) {
          SetFocus(lastFocus);
          // Returning without DefWindowProcW keeps it from giving the focus to the window itself.
          return 0;
        }
        break;
      case WM_DESTROY:
        // Only a window the user closes ends the message loop.
        if (main) PostQuitMessage(0);
        // Cleared so that DestroyWindow does not destroy it again.
        handle = nullptr;
        return 0;
      default: break;
    }
  } catch (const std::exception& error) {
    // Showing the box can itself throw; the nested try keeps that inside this noexcept function.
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

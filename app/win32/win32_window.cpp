// SPDX-License-Identifier: GPL-3.0-or-later
// The top-level window: made, placed, fitted and scaled; its focus, keyboard and procedure.
#include "app/win32/win32_window.h"

#include <commctrl.h>

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "app/win32/win32_accessibility.h"
#include "app/win32/win32_drawing_area.h"
#include "app/win32/win32_message_box.h"
#include "app/win32/win32_text.h"
#include "app/win32/win32_working_view.h"
#include "app/window_placement.h"
#include "render/scaled_canvas.h"

namespace {

constexpr const wchar_t* kFormClassName = L"PlaneIntersectionForm";
constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL, which Enter and Esc send
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;
// Posted when a field has lost the focus, to see where the focus went.
constexpr UINT kFocusMoved = WM_APP + 1;
// The frames asked for are due.
constexpr UINT kFramesDue = WM_APP + 2;
constexpr LPARAM kRepeated = LPARAM{1} << 30;  // WM_KEYDOWN: the key was down before

bool IsHeld(int key) { return (GetKeyState(key) & 0x8000) != 0; }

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

// The monitor's free area, without task bars.
TRect WorkArea(HMONITOR screen) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(screen, &monitor);
  const RECT& work = monitor.rcWork;
  return {work.left, work.top, work.right, work.bottom};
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

void Notify(const std::function<void()>& handler) {
  if (handler) handler();
}

}  // namespace

TWin32Window::TWin32Window(HINSTANCE instance) : instance_(instance) {
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                     ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&classes);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance_;
  windowClass.hIcon = LoadIconW(instance_, MAKEINTRESOURCEW(1));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kFormClassName;
  RegisterClassExW(&windowClass);
  TDrawingAreaWindow::RegisterClass(instance_);
  // The accessibility service, for the names and descriptions; without it controls keep their
  // own.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

TWin32Window::~TWin32Window() {
  Destroy();
  for (const TFont& font : fonts_) DeleteObject(font.font);
}

LRESULT CALLBACK TWin32Window::Procedure(HWND window, UINT message, WPARAM wParam,
                                         LPARAM lParam) noexcept {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* state = reinterpret_cast<TWin32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (state == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return state->HandleMessage(window, message, wParam, lParam);
}

void TWin32Window::Create(const TWindowLayout& layout) {
  Destroy();
  layout_ = &layout;
  main_ = true;
  handle_ = CreateWindowExW(kFormExStyle, kFormClassName, Widen(layout.caption).c_str(), kFormStyle,
                            layout.left, layout.top, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                            instance_, this);
  if (handle_ == nullptr) throw std::runtime_error("Okna ni bilo mogoče ustvariti.");
  dpi_ = monitorDpi_ = DpiOf(handle_);
  tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, handle_,
                              nullptr, instance_, nullptr);
  // The drawing area's tooltip is a few sentences: in lines, not one across the screen.
  if (tooltips_ != nullptr) SendMessageW(tooltips_, TTM_SETMAXTIPWIDTH, 0, 420);
  controls_.resize(layout.components.size());
}

void TWin32Window::AddControl(const TComponent& c) {
  const std::size_t row = layout_->RowOf(c);
  // The control id is the row, so that a notification finds its control without a search.
  const HWND child =
      CreateControlWindow(handle_, instance_, c, kFirstControlId + static_cast<int>(row));
  auto control = std::make_unique<TWin32Control>();
  control->component = &c;
  control->handle = child;
  if (c.kind == TComponentKind::Image) {
    control->area = std::make_unique<TDrawingAreaWindow>(child, dpi_);
  }
  if (c.kind == TComponentKind::Edit || c.kind == TComponentKind::Image) AddToolTip(*control);
  if (c.kind == TComponentKind::TextView) MakeWorkingView(child);
  if (*c.accessibleName != '\0') SetAccessibleName(child, Widen(c.accessibleName));
  Place(*control);
  controls_[row] = std::move(control);
}

void TWin32Window::Destroy() {
  if (handle_ != nullptr) {
    main_ = false;  // destroyed by the program, not closed by the user: no quit message
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    ::DestroyWindow(handle_);  // its controls and tooltips with it
  }
  handle_ = nullptr;
  tooltips_ = nullptr;
  firstFocus_ = lastFocus_ = nullptr;
  frames_.clear();
  controls_.clear();
  onScreenChanged_ = nullptr;  // the main window it would call is going
}

void TWin32Window::AddToolTip(const TWin32Control& control) const {
  if (tooltips_ == nullptr) return;  // the fields work without
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = handle_;
  tool.uId = reinterpret_cast<UINT_PTR>(control.handle);
  tool.lpszText = LPSTR_TEXTCALLBACKW;  // asked for when shown: the text changes
  SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void TWin32Window::RequestFrame(std::function<void()> frame) {
  if (handle_ == nullptr) return;
  // Posted messages come before the pointer's next move, which Windows makes only when the
  // queue is empty: one frame between two moves at most.
  if (frames_.empty()) PostMessageW(handle_, kFramesDue, 0, 0);
  frames_.push_back(std::move(frame));
}

TWin32Control& TWin32Window::ControlOf(const TComponent& component) const {
  const std::size_t row = layout_ != nullptr ? layout_->RowOf(component) : controls_.size();
  if (row >= controls_.size() || !controls_[row]) {
    throw std::logic_error(std::string("no control ") + component.name);
  }
  return *controls_[row];
}

TWin32Control* TWin32Window::ControlOfHandle(HWND control) const {
  if (control == nullptr) return nullptr;
  const int row = GetDlgCtrlID(control) - kFirstControlId;
  if (row < 0 || static_cast<std::size_t>(row) >= controls_.size()) return nullptr;
  TWin32Control* found = controls_[static_cast<std::size_t>(row)].get();
  return found != nullptr && found->handle == control ? found : nullptr;
}

void TWin32Window::Focus(HWND control) {
  if (IsShown()) {
    SetFocus(control);
  } else {
    firstFocus_ = control;
  }
}

TScreenRoom TWin32Window::Room() const {
  const HMONITOR screen =
      IsShown() ? MonitorFromWindow(handle_, MONITOR_DEFAULTTONEAREST)
                : MonitorFromPoint(POINT{layout_->left, layout_->top}, MONITOR_DEFAULTTONEAREST);
  const TRect work = WorkArea(screen);
  const SIZE frame = OuterSize(0, 0, monitorDpi_);
  return {static_cast<double>(monitorDpi_) / USER_DEFAULT_SCREEN_DPI,
          {0, 0, work.Width(), work.Height()},
          {0, 0, frame.cx, frame.cy}};
}

void TWin32Window::SetLayoutDpi(UINT layoutDpi) {
  layoutDpi = std::clamp(layoutDpi, 1u, monitorDpi_);
  if (layoutDpi == dpi_) return;
  ApplyDpi(layoutDpi);
  if (!IsShown()) return;  // Show() sizes it
  RECT now{};
  GetWindowRect(handle_, &now);
  MoveOnto(MonitorFromWindow(handle_, MONITOR_DEFAULTTONEAREST), POINT{now.left, now.top});
}

void TWin32Window::MoveOnto(HMONITOR screen, POINT wanted) {
  const SIZE outer = OuterSize(Scale(layout_->clientWidth, dpi_),
                               PictureLength(layout_->clientHeight), monitorDpi_);
  const TRect place =
      FitWindow({wanted.x, wanted.y, wanted.x + outer.cx, wanted.y + outer.cy}, WorkArea(screen));
  SetWindowPos(handle_, nullptr, place.left, place.top, place.Width(), place.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32Window::Show() {
  const POINT designed{layout_->left, layout_->top};
  MoveOnto(MonitorFromPoint(designed, MONITOR_DEFAULTTONEAREST), designed);
  ShowWindow(handle_, SW_SHOWNORMAL);
  UpdateWindow(handle_);
  if (firstFocus_ != nullptr) SetFocus(firstFocus_);
}

bool TWin32Window::PreTranslate(const MSG& message) const {
  if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN) return false;
  const TWin32Control* control = ControlOfHandle(GetFocus());
  if (control == nullptr) return false;
  const TComponentKind kind = control->component->kind;
  if (kind != TComponentKind::Button && kind != TComponentKind::Edit) return false;
  // Held down, the key repeats: only its first press counts. Ctrl+Enter and Alt+Enter are not
  // presses of the button, nor a draw from a field.
  const bool repeated = (message.lParam & kRepeated) != 0;
  if (!repeated && !IsHeld(VK_CONTROL) && !IsHeld(VK_MENU)) {
    Notify(kind == TComponentKind::Button ? control->onClick : control->onEnter);
  }
  return true;
}

HFONT TWin32Window::FontOf(int height, const std::wstring& face) {
  for (const TFont& font : fonts_) {
    if (font.height == height && font.face == face) return font.font;
  }
  // A negative height asks for that character height, as the layout means it.
  const HFONT font = CreateFontW(-Scale(height, dpi_), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str());
  fonts_.push_back({height, face, font});
  return font;
}

int TWin32Window::PictureLength(int layoutPixels) const {
  const int length = Scale(layoutPixels, dpi_);
  // Above 96 dots per inch the picture is drawn at the screen's resolution with its lengths
  // rounded up, which the nearest whole pixel of the layout can miss by one (585 at 100 dots
  // per inch: a picture 610 pixels wide, an area of 609).
  if (dpi_ <= USER_DEFAULT_SCREEN_DPI) return length;
  return std::max(length,
                  ScaledLength(layoutPixels, static_cast<double>(dpi_) / USER_DEFAULT_SCREEN_DPI));
}

void TWin32Window::Place(TWin32Control& control) {
  const TComponent& c = *control.component;
  std::wstring face = Widen(layout_->fontFamily);
  if (c.kind == TComponentKind::TextView) {
    if (workingFace_.empty()) workingFace_ = WorkingFace(face);
    face = workingFace_;
  }
  const HFONT font = FontOf(c.fontHeight != 0 ? c.fontHeight : layout_->fontHeight, face);
  SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  int width = Scale(c.width, dpi_);
  int height = Scale(c.height, dpi_);
  if (c.kind == TComponentKind::Label) {
    // A caption sizes itself to its text, as it was designed to.
    const SIZE extent = TextExtent(control.handle, font, Widen(c.caption));
    width = std::max(width, static_cast<int>(extent.cx));
    height = std::max(height, static_cast<int>(extent.cy));
  }
  if (c.kind == TComponentKind::Image) {
    RECT client;  // aligned to the left edge: as high as the window
    ::GetClientRect(handle_, &client);
    height = client.bottom;
    control.area->SetDpi(dpi_);
    width = PictureLength(c.width);
  }
  SetWindowPos(control.handle, nullptr, Scale(c.left, dpi_), Scale(c.top, dpi_), width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32Window::ApplyDpi(UINT resolution) {
  dpi_ = resolution;
  std::vector<TFont> oldFonts;
  oldFonts.swap(fonts_);
  for (const auto& control : controls_) {
    if (control) Place(*control);
  }
  for (const TFont& font : oldFonts) DeleteObject(font.font);
  InvalidateRect(handle_, nullptr, TRUE);
  // What fits in a field changes with its font.
  for (const auto& control : controls_) {
    if (control) Notify(control->onChanged);
  }
}

void TWin32Window::FocusMoved(HWND from) const {
  // Only a move to another control of this window counts; a message box or another program
  // leaves the field as it is.
  const HWND to = GetFocus();
  if (to == nullptr || to == from || !IsChild(handle_, to)) return;
  if (const TWin32Control* field = ControlOfHandle(from)) Notify(field->onFocusLost);
}

LRESULT TWin32Window::HandleMessage(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept {
  try {
    switch (message) {
      case WM_COMMAND: {
        const TWin32Control* control = ControlOfHandle(reinterpret_cast<HWND>(lParam));
        if (control == nullptr) return 0;
        const TComponentKind kind = control->component->kind;
        // A check box has changed by itself when it tells of the click.
        const bool clickable = kind == TComponentKind::Button || kind == TComponentKind::CheckBox;
        if (clickable && HIWORD(wParam) == BN_CLICKED) {
          Notify(control->onClick);
        } else if (kind == TComponentKind::Edit && HIWORD(wParam) == EN_CHANGE) {
          Notify(control->onChanged);
        } else if (kind == TComponentKind::Edit && HIWORD(wParam) == EN_KILLFOCUS) {
          PostMessageW(handle_, kFocusMoved, 0, reinterpret_cast<LPARAM>(control->handle));
        }
        return 0;
      }
      case kFocusMoved: FocusMoved(reinterpret_cast<HWND>(lParam)); return 0;
      case kFramesDue: {
        const auto due = std::move(frames_);
        frames_.clear();
        for (const auto& frame : due) frame();
        return 0;
      }
      case WM_MOUSEWHEEL: {
        // Windows gives the wheel to the focus, which passes it up here: it is the drawing
        // area's where the pointer is over it.
        const POINT screen{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        for (const auto& control : controls_) {
          RECT area;
          if (!control || !control->area || !GetWindowRect(control->handle, &area)) continue;
          if (PtInRect(&area, screen))
            return SendMessageW(control->handle, message, wParam, lParam);
        }
        break;
      }
      case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (const TWin32Control* button = ControlOfHandle(item.hwndItem)) {
          DrawColouredButton(item, button->component->colour);
          return TRUE;
        }
        break;
      }
      case WM_NOTIFY: {
        // The tooltip the main window set for the field or the drawing area; none where it set
        // none.
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code != TTN_GETDISPINFOW) break;
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
        TWin32Control* field = ControlOfHandle(reinterpret_cast<HWND>(header->idFrom));
        if (field == nullptr) break;
        info->lpszText = field->toolTip.data();
        return 0;
      }
      case WM_CTLCOLORSTATIC: {
        const HDC dc = reinterpret_cast<HDC>(wParam);
        const TWin32Control* control = ControlOfHandle(reinterpret_cast<HWND>(lParam));
        const TColor colour = control != nullptr ? control->component->colour : clWindowText;
        // TColor and COLORREF share the 0x00BBGGRR layout.
        SetTextColor(dc, IsSystemColour(colour) ? GetSysColor(COLOR_WINDOWTEXT) : colour);
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
      }
      case WM_SIZE:
        for (const auto& control : controls_) {
          if (!control || !control->area) continue;
          SetWindowPos(control->handle, nullptr, 0, 0, PictureLength(control->component->width),
                       HIWORD(lParam), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
          InvalidateRect(control->handle, nullptr, FALSE);
        }
        return 0;
      case WM_DPICHANGED: {
        // On a monitor of another resolution: first at that monitor's, where Windows suggests,
        // then at the scale the main window chooses for that monitor.
        monitorDpi_ = HIWORD(wParam);
        ApplyDpi(monitorDpi_);
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(handle_, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        Notify(onScreenChanged_);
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
      default: break;
    }
  } catch (const std::exception& error) {
    try {
      ShowMessageBox(handle_, error.what());
    } catch (...) {
    }
    return 0;
  } catch (...) {
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

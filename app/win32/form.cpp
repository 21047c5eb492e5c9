// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/win32/form.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <exception>

#include "app/win32/accessibility.h"
#include "app/win32/application.h"
#include "app/win32/wide_text.h"
#include "app/window_placement.h"

namespace {

// The window class of every form; FormOf checks a window's class name against it before trusting
// the pointer kept in the window's user data.
constexpr const wchar_t* kFormClassName = L"PlaneIntersectionForm";
constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL, which Enter and Esc send
// WS_CLIPCHILDREN keeps the form's own painting off its child controls, and WS_EX_CONTROLPARENT
// lets Tab move into those children; OuterSize adds the frame for these same styles.
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;

// Converts a length designed at 96 pixels per inch, with MulDiv rounding to nearest: 12 at 144 dpi
// gives 18, and 13 at 144 gives 19.5, so 20.
int Scale(int designed, UINT dpi) {
  return MulDiv(designed, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

// The per-window resolution functions came with Windows 10; older systems have one resolution
// for the whole screen.
UINT DpiOf(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  // Looked up once per process in a function-local static; a null pointer means the system lacks
  // the function, and the whole screen's resolution is used instead.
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
  // Resolved once, as in DpiOf; without it the frame comes from the system's own resolution and
  // the dpi argument goes unused.
  static const auto adjustForDpi = reinterpret_cast<AdjustFunction>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
  RECT rect{0, 0, clientWidth, clientHeight};
  if (adjustForDpi != nullptr) {
    adjustForDpi(&rect, kFormStyle, FALSE, kFormExStyle, dpi);
  } else {
    AdjustWindowRectEx(&rect, kFormStyle, FALSE, kFormExStyle);
  }
  // The rectangle grows outwards from the client area, so left and top go negative, and the
  // differences give the outer size with borders and caption.
  return {rect.right - rect.left, rect.bottom - rect.top};
}

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam,
                               LPARAM lParam) noexcept {
  // WM_NCCREATE carries the pointer passed as CreateWindowExW's last argument; storing it here
  // serves every later message, while messages before it find zero and go to DefWindowProcW.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  TForm* form = FormOf(window);
  if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return form->HandleMessage(window, message, wParam, lParam);
}

}  // namespace

void RegisterFormClasses(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = FormProcedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kFormClassName;
  RegisterClassExW(&windowClass);
  TImage::RegisterClass(instance);
}

TForm* FormOf(HWND window) {
  wchar_t className[64] = {};
  // A class name that fills the 64-character buffer is cut short and cannot match, so such a
  // window gives nullptr.
  if (GetClassNameW(window, className, 64) == 0 || std::wcscmp(className, kFormClassName) != 0) {
    return nullptr;
  }
  return reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

TForm::TForm() {
  const TWindowLayout& layout = MainWindowLayout();
  // Created hidden at the layout's position with a default size; Show sets the real outer size.
  // Passing this lets FormProcedure attach the object in WM_NCCREATE.
  handle_ = CreateWindowExW(kFormExStyle, kFormClassName, Widen(layout.caption).c_str(),
                            kFormStyle, layout.left, layout.top, CW_USEDEFAULT, CW_USEDEFAULT,
                            nullptr, nullptr, Application->Instance(), this);
  if (handle_ == nullptr) throw std::runtime_error("Okna ni bilo mogoče ustvariti.");
  // Order matters: CreateTooltips and ApplyDpi both walk controls_, so the controls come first,
  // and the resolution can only be read from an existing window.
  CreateControls();
  CreateTooltips();
  ApplyDpi(DpiOf(handle_));
  SetAccessibleNames();
}

TForm::~TForm() {
  if (handle_ != nullptr) {
    main_ = false;  // destroyed by the program, not closed by the user: no quit message
    // Detaching first sends the messages of the destruction to DefWindowProcW instead of to this
    // object.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
  }
  // Fonts go only after the window and its controls, so no live control keeps a deleted font.
  for (const auto& [height, font] : fonts_) DeleteObject(font);
}

void TForm::CreateControls() {
  // Creation order is the order Tab walks, so the tab stops come first, by position.
  std::vector<const TComponent*> order;
  for (const TComponent& c : MainWindowComponents()) order.push_back(&c);
  // A component without a tab stop gets a key above any real order and sorts last; stable_sort
  // keeps table order among equal keys, so tab orders 2, none, 0 come out as 0, 2, none.
  std::stable_sort(order.begin(), order.end(), [](const TComponent* a, const TComponent* b) {
    const int ta = a->tabOrder == kNoTabStop ? 1 << 30 : a->tabOrder;
    const int tb = b->tabOrder == kNoTabStop ? 1 << 30 : b->tabOrder;
    return ta < tb;
  });

  const HINSTANCE instance = Application->Instance();
  int id = kFirstControlId;
  for (const TComponent* c : order) {
    const wchar_t* windowClass = L"STATIC";
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
    switch (c->kind) {
      case TComponentKind::Button:
        windowClass = L"BUTTON";
        // A button with a colour of its own is owner-drawn and painted through WM_DRAWITEM; a
        // system colour keeps the standard push button.
        style |= static_cast<DWORD>(IsSystemColour(c->colour) ? BS_PUSHBUTTON : BS_OWNERDRAW);
        break;
      case TComponentKind::Edit:
        windowClass = L"EDIT";
        // Lets text longer than the field scroll sideways instead of input stopping at the field's
        // edge.
        style |= ES_AUTOHSCROLL;
        exStyle |= WS_EX_CLIENTEDGE;
        break;
      case TComponentKind::Label:
        style |= SS_LEFTNOWORDWRAP | SS_NOPREFIX;
        break;
      case TComponentKind::Image:
        windowClass = TImage::kClassName;
        break;
    }
    if (c->tabOrder != kNoTabStop) style |= WS_TABSTOP;
    // Created at the designed, unscaled rectangle with ids counting up from 100; ApplyDpi, run
    // later from the constructor, moves and sizes it for the resolution.
    const HWND child = CreateWindowExW(exStyle, windowClass, Widen(c->caption).c_str(), style,
                                       c->left, c->top, c->width, c->height, handle_,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)),
                                       instance, nullptr);
    if (child == nullptr) throw std::runtime_error("Okna ni bilo mogoče ustvariti.");
    switch (c->kind) {
      case TComponentKind::Button:
        controls_.push_back(std::make_unique<TButton>(*c, child));
        break;
      case TComponentKind::Edit:
        controls_.push_back(std::make_unique<TEdit>(*c, child));
        break;
      case TComponentKind::Label:
        controls_.push_back(std::make_unique<TLabel>(*c, child));
        break;
      case TComponentKind::Image:
        controls_.push_back(std::make_unique<TImage>(*c, child));
        break;
    }
  }
}

void TForm::CreateTooltips() {
  tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                              handle_, nullptr, Application->Instance(), nullptr);
  if (tooltips_ == nullptr) return;  // the fields work without
  for (const auto& control : controls_) {
    if (dynamic_cast<TEdit*>(control.get()) == nullptr) continue;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    // TTF_IDISHWND makes uId the field's handle, which WM_NOTIFY turns back into a control;
    // TTF_SUBCLASS lets the tooltip see the field's mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = handle_;
    tool.uId = reinterpret_cast<UINT_PTR>(control->Handle());
    tool.lpszText = LPSTR_TEXTCALLBACKW;  // asked for when shown: the text changes
    SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

void TForm::SetAccessibleNames() {
  // COM is needed for the accessible names; on failure all names are skipped. A thread that was
  // already initialised reports S_FALSE, which FAILED does not count as a failure.
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return;
  for (const auto& control : controls_) {
    const char* name = control->Layout().accessibleName;
    // An empty name in the layout leaves the control its own.
    if (*name != '\0') SetAccessibleName(control->Handle(), Widen(name));
  }
}

// Returns the cached font for a designed height or makes one at dpi_; at 120 dpi a designed height
// of 9 becomes MulDiv(9, 120, 96) = 11, asked for as -11.
HFONT TForm::FontOfHeight(int height) {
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

// The fonts of the old resolution are moved aside so FontOfHeight builds new ones at the new dpi_;
// they are deleted only after every control holds its replacement.
void TForm::ApplyDpi(UINT dpi) {
  dpi_ = dpi;
  std::vector<std::pair<int, HFONT>> oldFonts;
  oldFonts.swap(fonts_);
  const int windowFont = MainWindowLayout().fontHeight;
  RECT client;
  GetClientRect(handle_, &client);
  for (const auto& control : controls_) {
    const TComponent& c = control->Layout();
    const HFONT font = FontOfHeight(c.fontHeight != 0 ? c.fontHeight : windowFont);
    SendMessageW(control->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    int width = Scale(c.width, dpi);
    int height = Scale(c.height, dpi);
    if (c.kind == TComponentKind::Label) {
      // A caption sizes itself to its text, as it was designed to.
      const HDC dc = GetDC(control->Handle());
      const HGDIOBJ old = SelectObject(dc, font);
      const std::wstring text = Widen(c.caption);
      SIZE extent{};
      GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
      SelectObject(dc, old);
      ReleaseDC(control->Handle(), dc);
      // A label is never made smaller than its scaled design size, only larger where the text
      // needs it.
      width = std::max(width, static_cast<int>(extent.cx));
      height = std::max(height, static_cast<int>(extent.cy));
    }
    // A client rectangle starts at zero, so client.bottom is the height the drawing area fills.
    if (c.kind == TComponentKind::Image) height = client.bottom;  // aligned to the left edge
    SetWindowPos(control->Handle(), nullptr, Scale(c.left, dpi), Scale(c.top, dpi), width,
                 height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (auto* image = dynamic_cast<TImage*>(control.get())) image->SetDpi(dpi);
  }
  for (const auto& [height, font] : oldFonts) DeleteObject(font);
  InvalidateRect(handle_, nullptr, TRUE);
}

void TForm::Show() {
  const TWindowLayout& layout = MainWindowLayout();
  // The designed client size is scaled to dpi_, and the frame is added at the same resolution.
  const SIZE outer =
      OuterSize(Scale(layout.clientWidth, dpi_), Scale(layout.clientHeight, dpi_), dpi_);
  const POINT designed{layout.left, layout.top};
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  // The monitor nearest the designed top-left corner; its work area leaves out task bars.
  GetMonitorInfoW(MonitorFromPoint(designed, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  const WindowPosition place =
      FitWindow({layout.left, layout.top, outer.cx, outer.cy},
                {work.left, work.top, work.right - work.left, work.bottom - work.top});
  SetWindowPos(handle_, nullptr, place.left, place.top, outer.cx, outer.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(handle_, SW_SHOWNORMAL);
  UpdateWindow(handle_);
  // Focus is set only after showing, since a control of a hidden window cannot take it.
  if (activeControl_ != nullptr) SetFocus(activeControl_->Handle());
}

bool TForm::PreTranslate(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN) return false;
  // Enter counts only when a button of this form has the focus; in any other control it goes on to
  // normal handling.
  auto* button = dynamic_cast<TButton*>(ControlOf(GetFocus()));
  if (button == nullptr) return false;
  button->Click();
  return true;
}

TControl* TForm::ControlOf(HWND handle) const {
  for (const auto& control : controls_) {
    if (control->Handle() == handle) return control.get();
  }
  return nullptr;
}

TControl* TForm::Named(const char* name) const {
  for (const auto& control : controls_) {
    if (std::strcmp(control->Layout().name, name) == 0) return control.get();
  }
  throw std::logic_error(std::string("no component named ") + name);
}

// The reference dynamic_cast throws std::bad_cast when the named control has another kind.
TEdit* TForm::EditNamed(const char* name) const { return &dynamic_cast<TEdit&>(*Named(name)); }
TButton* TForm::ButtonNamed(const char* name) const {
  return &dynamic_cast<TButton&>(*Named(name));
}
TLabel* TForm::LabelNamed(const char* name) const { return &dynamic_cast<TLabel&>(*Named(name)); }
TImage* TForm::ImageNamed(const char* name) const { return &dynamic_cast<TImage&>(*Named(name)); }

LRESULT TForm::HandleMessage(HWND window, UINT message, WPARAM wParam,
                             LPARAM lParam) noexcept {
  // Every case runs inside this try, since an exception leaving a noexcept function would end the
  // program.
  try {
    switch (message) {
      case WM_COMMAND: {
        // WM_COMMAND's lParam is the sending control; menu and accelerator commands carry zero
        // there and find no control.
        TControl* control = ControlOf(reinterpret_cast<HWND>(lParam));
        if (auto* button = dynamic_cast<TButton*>(control); button && HIWORD(wParam) == BN_CLICKED) {
          button->Click();
        } else if (auto* edit = dynamic_cast<TEdit*>(control);
                   edit && HIWORD(wParam) == EN_KILLFOCUS) {
          edit->ShowStart();
        }
        return 0;
      }
      case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (auto* button = dynamic_cast<TButton*>(ControlOf(item.hwndItem))) {
          button->Draw(item);
          return TRUE;
        }
        break;
      }
      case WM_NOTIFY: {
        // A field whose text does not fit shows the whole text in its tooltip; one that fits
        // shows none.
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code != TTN_GETDISPINFOW) break;
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
        auto* edit = dynamic_cast<TEdit*>(ControlOf(reinterpret_cast<HWND>(header->idFrom)));
        if (edit == nullptr) break;
        // Kept in a member because the tooltip reads lpszText after this handler has returned.
        tooltipText_ = edit->TextFits() ? std::wstring() : Widen(edit->GetText());
        info->lpszText = tooltipText_.data();
        return 0;
      }
      case WM_CTLCOLORSTATIC: {
        const HDC dc = reinterpret_cast<HDC>(wParam);
        TControl* control = ControlOf(reinterpret_cast<HWND>(lParam));
        const TColor colour = control != nullptr ? control->Layout().colour : clWindowText;
        // TColor and COLORREF share the 0x00BBGGRR layout.
        SetTextColor(dc, IsSystemColour(colour) ? GetSysColor(COLOR_WINDOWTEXT) : colour);
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        // The system owns this brush, so it is never deleted; using the form's background colour
        // keeps labels flush with it.
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
      }
      case WM_SIZE:
        for (const auto& control : controls_) {
          if (auto* image = dynamic_cast<TImage*>(control.get())) {
            // HIWORD(lParam) is the new client height: the drawing area keeps its scaled design
            // width and fills the full height, while SWP_NOMOVE keeps its position.
            SetWindowPos(image->Handle(), nullptr, 0, 0, Scale(image->Layout().width, dpi_),
                         HIWORD(lParam), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
            image->Resized();
          }
        }
        return 0;
      case WM_DPICHANGED: {
        // HIWORD(wParam) is the new vertical resolution; controls and fonts are rescaled before
        // the window takes the suggested rectangle.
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
          // Returning without DefWindowProcW stops it from giving the focus to the form itself.
          SetFocus(lastFocus_);
          return 0;
        }
        break;
      case WM_DESTROY:
        // A form closed by the user ends the program's message loop.
        if (main_) PostQuitMessage(0);
        handle_ = nullptr;
        return 0;
      default:
        break;
    }
  } catch (const std::exception& error) {
    Application->ShowException(error);
    return 0;
  } catch (...) {
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

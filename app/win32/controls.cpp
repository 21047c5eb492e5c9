// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/win32/controls.h"

#include <uxtheme.h>
#include <vsstyle.h>

#include <algorithm>
#include <exception>

#include "app/win32/application.h"
#include "app/win32/wide_text.h"

namespace {

std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  // The extra wide char is room for the terminator GetWindowTextW writes. The string is then cut
  // to the count actually copied, since the length asked for first can be larger, and a negative
  // answer is taken as 0.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(std::max(copied, 0)));
  return text;
}

}  // namespace

std::string TEdit::GetText() const { return Narrow(WindowText(Handle())); }

void TEdit::ShowStart() const {
  // A selection from 0 to 0 puts the caret at the start with nothing selected; EM_SCROLLCARET then
  // scrolls the field to show it.
  SendMessageW(Handle(), EM_SETSEL, 0, 0);
  SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
}

bool TEdit::TextFits() const {
  const std::wstring text = WindowText(Handle());
  const HDC dc = GetDC(Handle());
  // The text is measured in the field's own font. The old object is put back before the DC is
  // released.
  const HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, old);
  ReleaseDC(Handle(), dc);
  RECT format;  // the part of the field that shows text, without its margins
  SendMessageW(Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  // Compared with the formatting rectangle's width: text 120 pixels wide in a 116-pixel rectangle
  // answers false.
  return extent.cx <= format.right - format.left;
}

void TButton::Draw(const DRAWITEMSTRUCT& item) const {
  const HDC dc = item.hDC;
  RECT face = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool focused = (item.itemState & ODS_FOCUS) != 0;
  if (const HTHEME theme = IsAppThemed() ? OpenThemeData(Handle(), L"BUTTON") : nullptr) {
    // Pressed wins over focused. A focused button that is not pressed is drawn in the defaulted
    // state.
    const int state = pressed ? PBS_PRESSED : focused ? PBS_DEFAULTED : PBS_NORMAL;
    DrawThemeBackground(theme, dc, BP_PUSHBUTTON, state, &face, nullptr);
    CloseThemeData(theme);
  } else {
    DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    // Unthemed, a pressed caption is moved one pixel right and down with the frame.
    if (pressed) OffsetRect(&face, 1, 1);
  }
  const std::wstring caption = WindowText(Handle());
  const HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Layout().colour);  // TColor and COLORREF are both 0x00BBGGRR
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &face,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, old);
  // The focus rectangle is drawn only while keyboard cues are on, inset 4 pixels from the button's
  // edge.
  if (focused && (item.itemState & ODS_NOFOCUSRECT) == 0) {
    RECT mark = item.rcItem;
    InflateRect(&mark, -4, -4);
    DrawFocusRect(dc, &mark);
  }
}

void TButton::Click() {
  // Through Dispatch, an exception from the handler is shown to the user and does not unwind into
  // the window procedure.
  if (onClick_) Application->Dispatch([this] { onClick_(this); });
}

namespace {

// The image's window procedure paints and nothing else; it lets no exception out.
LRESULT CALLBACK DrawingAreaProcedure(HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept {
  // GWLP_USERDATA is set in the TImage constructor. Before that it is 0, and a paint then only
  // validates the area.
  auto* image = reinterpret_cast<TImage*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      if (image != nullptr) {
        // BeginPaint must be matched by EndPaint, so every exception is caught here before
        // EndPaint runs.
        try {
          image->Paint(dc, paint.rcPaint);
        } catch (const std::exception& error) {
          Application->ShowException(error);
        } catch (...) {
        }
      }
      EndPaint(window, &paint);
      return 0;
    }
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

void TImage::RegisterClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = DrawingAreaProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  RegisterClassExW(&windowClass);
}

TImage::TImage(const TComponent& layout, HWND handle)
    : TControl(layout, handle), surface_(layout.width, layout.height) {
  SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // A changed picture is shown at the next paint; drawing never paints by itself.
  surface_.SetChangeListener([this] {
    ++changes_;
    // stale_ makes the next paint convert the pixels again, even when it shows the same bitmap as
    // before.
    stale_ = true;
    InvalidateRect(Handle(), nullptr, FALSE);
  });
}

TCanvas& TImage::GetCanvas() {
  TCanvas& surface = surface_.GetCanvas();
  const double scale = Scale();
  // At a scale up to 1 the screen copy is dropped and drawing goes to the surface alone. Above 1
  // it goes through ScreenTee with screen_, the surface's picture and the scale.
  if (scale <= 1.0) {
    screen_.reset();
    return surface;
  }
  return ScreenTee(screen_, surface, *surface_.Picture(), scale);
}

void TImage::SetDpi(UINT dpi) {
  dpi_ = dpi;
  InvalidateRect(Handle(), nullptr, FALSE);
}

TRect TImage::GetClientRect() const {
  // In the picture's pixels: the layout's width, the height the window gives the area.
  RECT client;
  ::GetClientRect(Handle(), &client);
  // MulDiv turns device pixels into picture pixels at 96 dpi: a 300-pixel-high client at 144 dpi
  // gives 200.
  return {0, 0, Layout().width,
          MulDiv(client.bottom, USER_DEFAULT_SCREEN_DPI, static_cast<int>(dpi_))};
}

void TImage::Resized() {
  surface_.SetSize(GetClientRect().right, GetClientRect().bottom);
  InvalidateRect(Handle(), nullptr, FALSE);
}

void TImage::Paint(HDC dc, const RECT& update) {
  RECT client;
  ::GetClientRect(Handle(), &client);
  const HBRUSH background = GetSysColorBrush(COLOR_BTNFACE);
  const TBitmap* picture = surface_.Picture();
  if (picture == nullptr) {
    // With no picture yet, only the part Windows asked to repaint is filled.
    FillRect(dc, &update, background);
    return;
  }
  // The screen copy where it is of this resolution; else the picture by a whole factor.
  if (screen_ && screen_->scale != Scale()) screen_.reset();
  const TBitmap& shown = screen_ ? screen_->bitmap : *picture;
  // Integer division gives whole factors only: 144 dpi gives 1 and 192 gives 2.
  const int factor = screen_ ? 1 : std::max(1, static_cast<int>(dpi_) / USER_DEFAULT_SCREEN_DPI);
  const int width = shown.Width();
  const int height = shown.Height();
  // Pixels are converted again when a change marked them stale or when a different bitmap is shown
  // than the one last converted.
  if (stale_ || converted_ != &shown) {
    // Ours are 0x00BBGGRR; a 32-bit DIB wants 0x00RRGGBB.
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    screenPixels_.resize(count);
    const TColor* source = shown.Data();
    for (std::size_t i = 0; i < count; ++i) {
      const TColor c = source[i];
      // Red and blue swap places and the top byte is dropped: 0x00112233 becomes 0x00332211.
      screenPixels_[i] = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }
    converted_ = &shown;
    stale_ = false;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down, like ours
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetStretchBltMode(dc, COLORONCOLOR);  // whole pixels copied, never blended
  StretchDIBits(dc, 0, 0, width * factor, height * factor, 0, 0, width, height,
                screenPixels_.data(), &info, DIB_RGB_COLORS, SRCCOPY);
  // Where the area is larger than the picture it shows the window's background.
  const RECT right{width * factor, 0, client.right, client.bottom};
  const RECT below{0, height * factor, width * factor, client.bottom};
  if (right.left < right.right) FillRect(dc, &right, background);
  if (below.top < below.bottom) FillRect(dc, &below, background);
}

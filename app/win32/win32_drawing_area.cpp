// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area's window: its class, its painting, and the pixels it was last given.
#include "app/win32/win32_drawing_area.h"

#include <algorithm>

namespace {

// The area's window procedure paints and reports the hand; it lets no exception out (the main
// window's handlers throw none).
LRESULT CALLBACK DrawingAreaProcedure(HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept {
  auto* area = reinterpret_cast<TDrawingAreaWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  LRESULT result = 0;
  if (area != nullptr && area->Handle(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_ERASEBKGND: return 1;  // WM_PAINT covers every pixel
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      if (area != nullptr) area->Paint(dc, paint.rcPaint);
      EndPaint(window, &paint);
      return 0;
    }
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

void TDrawingAreaWindow::RegisterClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = DrawingAreaProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  RegisterClassExW(&windowClass);
}

TDrawingAreaWindow::TDrawingAreaWindow(HWND handle, UINT dpi) : handle_(handle), dpi_(dpi) {
  SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void TDrawingAreaWindow::SetDpi(UINT dpi) {
  dpi_ = dpi;
  InvalidateRect(handle_, nullptr, FALSE);
}

int TDrawingAreaWindow::Factor() const {
  if (scale_ > 1.0) return 1;
  return std::max(1, static_cast<int>(dpi_) / USER_DEFAULT_SCREEN_DPI);
}

void TDrawingAreaWindow::Show(const TBitmap& picture, double scale, const TRect& part) {
  const bool resized = picture.Width() != pixels_.Width() || picture.Height() != pixels_.Height();
  scale_ = scale;
  pixels_.Update(picture, part);
  const int f = Factor();
  const RECT changed{part.left * f, part.top * f, part.right * f, part.bottom * f};
  InvalidateRect(handle_, resized ? nullptr : &changed, FALSE);
}

void TDrawingAreaWindow::Paint(HDC dc, const RECT& update) const {
  RECT client;
  ::GetClientRect(handle_, &client);
  const HBRUSH background = GetSysColorBrush(COLOR_BTNFACE);
  if (pixels_.Width() == 0) {
    FillRect(dc, &update, background);
    return;
  }
  const int factor = Factor();
  const int width = pixels_.Width();
  const int height = pixels_.Height();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down, like ours
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetStretchBltMode(dc, COLORONCOLOR);  // whole pixels copied, never blended
  StretchDIBits(dc, 0, 0, width * factor, height * factor, 0, 0, width, height, pixels_.Data(),
                &info, DIB_RGB_COLORS, SRCCOPY);
  // Where the area is larger than the picture it shows the window's background.
  const RECT right{width * factor, 0, client.right, client.bottom};
  const RECT below{0, height * factor, width * factor, client.bottom};
  if (right.left < right.right) FillRect(dc, &right, background);
  if (below.top < below.bottom) FillRect(dc, &below, background);
  if (ring_) {
    // The focus rectangle: two pixels of the selection colour inside the area's edge.
    const HBRUSH ring = GetSysColorBrush(COLOR_HIGHLIGHT);
    RECT edge = client;
    FrameRect(dc, &edge, ring);
    InflateRect(&edge, -1, -1);
    FrameRect(dc, &edge, ring);
  }
}

void TDrawingAreaWindow::Report(TPointerInput::Phase phase, LPARAM place, bool moves) const {
  // Client pixels at the window's resolution, signed: a captured pointer may leave the area.
  const double x = static_cast<short>(LOWORD(place));
  const double y = static_cast<short>(HIWORD(place));
  const double perLayoutPixel = static_cast<double>(dpi_) / USER_DEFAULT_SCREEN_DPI;
  if (onPointer) onPointer({phase, x / perLayoutPixel, y / perLayoutPixel, moves});
}

void TDrawingAreaWindow::Key(TViewKey key) const {
  if (onKey) onKey(key, GetKeyState(VK_SHIFT) < 0);
}

bool TDrawingAreaWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  using Phase = TPointerInput::Phase;
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (dragButton_ != 0) return true;
      dragButton_ = message;
      lastPlace_ = lParam;
      byMouse_ = true;
      SetFocus(handle_);
      byMouse_ = false;
      SetCapture(handle_);
      Report(Phase::Press, lParam, message != WM_LBUTTONDOWN || (wParam & MK_SHIFT) != 0);
      return true;
    case WM_MOUSEMOVE:
      if (dragButton_ == 0) return true;
      lastPlace_ = lParam;
      Report(Phase::Move, lParam, false);
      return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      if (dragButton_ == 0 || message != dragButton_ + 1) return true;  // ..UP follows ..DOWN
      lastPlace_ = lParam;
      ReleaseCapture();  // ends the drag through WM_CAPTURECHANGED
      return true;
    case WM_CAPTURECHANGED:
      // Let go, or the capture taken by the system (a message box, another window).
      if (dragButton_ == 0) return true;
      dragButton_ = 0;
      Report(Phase::Release, lastPlace_, false);
      return true;
    case WM_MOUSEWHEEL:
      if (onWheel) {
        const double notches = GET_WHEEL_DELTA_WPARAM(wParam) / static_cast<double>(WHEEL_DELTA);
        onWheel({notches, 1.0, (GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT) != 0});
      }
      return true;
    case WM_GETDLGCODE:
      // The arrows and + and − are the area's, not the dialog manager's.
      result = DLGC_WANTARROWS | DLGC_WANTCHARS;
      return true;
    case WM_KEYDOWN:
      if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
      switch (wParam) {
        case VK_LEFT: Key(TViewKey::Left); return true;
        case VK_RIGHT: Key(TViewKey::Right); return true;
        case VK_UP: Key(TViewKey::Up); return true;
        case VK_DOWN: Key(TViewKey::Down); return true;
        case VK_PRIOR: Key(TViewKey::PageUp); return true;
        case VK_NEXT: Key(TViewKey::PageDown); return true;
        default: return false;
      }
    case WM_CHAR:
      // + and − as the keyboard's layout writes them, the keypad's included.
      if (wParam == L'+') Key(TViewKey::Plus);
      if (wParam == L'-') Key(TViewKey::Minus);
      return wParam == L'+' || wParam == L'-';
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      ring_ = message == WM_SETFOCUS && !byMouse_;
      InvalidateRect(handle_, nullptr, FALSE);
      return true;
    default: return false;
  }
}

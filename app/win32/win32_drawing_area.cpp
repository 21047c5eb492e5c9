// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area's window: its class, its painting, and the pixels it was last given.
#include "app/win32/win32_drawing_area.h"

#include <algorithm>

namespace {

// The area's window procedure paints and nothing else; it lets no exception out.
LRESULT CALLBACK DrawingAreaProcedure(HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept {
  const auto* area =
      reinterpret_cast<const TDrawingAreaWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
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
}

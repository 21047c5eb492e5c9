// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing area on Win32: a child window that shows the pixels it was last given, converted
// through TScreenPixels.

#include "app/win32/windows_api.h"

#include "app/screen_pixels.h"
#include "render/bitmap.h"

// The drawing area: shows the picture it was last given, nothing before. Painting only copies
// pixels; it never computes the picture. A screen copy (scale above 1) is shown as it is; the
// program's own pixels on a screen of more than 96 pixels per inch are enlarged by a whole
// factor.
class TDrawingAreaWindow {
 public:
  TDrawingAreaWindow(HWND handle, UINT dpi);

  HWND Handle() const { return handle_; }
  void SetDpi(UINT dpi);
  // `part` of a picture of `scale` screen pixels per layout pixel has changed.
  void Show(const TBitmap& picture, double scale, const TRect& part);
  void Paint(HDC dc, const RECT& update) const;

  static void RegisterClass(HINSTANCE instance);
  static constexpr const wchar_t* kClassName = L"PlaneIntersectionDrawingArea";

 private:
  // Screen pixels per pixel of what is shown.
  int Factor() const;

  HWND handle_;
  UINT dpi_;
  double scale_ = 1.0;
  TScreenPixels pixels_{TPixelOrder::Bgrx};
};

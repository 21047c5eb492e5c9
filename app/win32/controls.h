// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Win32 port needs of the system's controls beyond plain messages: a field's text and
// whether it fits, a push button drawn with a caption colour of its own, and the drawing area's
// window, which shows the pixels it was last given.

#include "app/win32/windows_api.h"

#include <string>

#include "app/screen_pixels.h"
#include "render/bitmap.h"

// A window's text, in UTF-8.
std::string WindowTextOf(HWND window);

// Whether an edit control's whole text fits its width in its font.
bool EditTextFits(HWND edit);

// Scrolls an edit control back to the start of its text, so that its sign and leading digits
// show.
void ShowEditStart(HWND edit);

// Draws an owner-drawn push button as the system does, with its caption in `colour`.
void DrawColouredButton(const DRAWITEMSTRUCT& item, TColor colour);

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

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing area on Win32: a child window that shows the pixels it was last given, converted
// through TScreenPixels, takes the focus (a focus rectangle when the keyboard gave it) and
// reports the hand on it: the mouse, held by a capture while a button is down, the wheel and
// the view keys, in layout pixels.

#include "app/win32/windows_api.h"

#include <functional>

#include "app/screen_pixels.h"
#include "app/view_input.h"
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
  // The area's own messages (mouse, wheel, keys, focus); false for those it leaves alone.
  bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  std::function<void(const TPointerInput&)> onPointer;
  std::function<void(const TWheelInput&)> onWheel;
  std::function<void(TViewKey key, bool shift)> onKey;

  static void RegisterClass(HINSTANCE instance);
  static constexpr const wchar_t* kClassName = L"PlaneIntersectionDrawingArea";

 private:
  // Screen pixels per pixel of what is shown.
  int Factor() const;
  void Report(TPointerInput::Phase phase, LPARAM place, bool moves) const;
  void Key(TViewKey key) const;

  HWND handle_;
  UINT dpi_;
  double scale_ = 1.0;
  TScreenPixels pixels_{TPixelOrder::Bgrx};
  UINT dragButton_ = 0;  // the button message that began the drag; 0: none
  LPARAM lastPlace_ = 0;
  bool byMouse_ = false;  // the focus comes from a mouse press: no focus rectangle
  bool ring_ = false;     // the focus rectangle shows
};

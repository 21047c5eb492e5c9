// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's controls on Win32: thin wrappers of the system's controls, each built from its
// entry in the window's layout table.

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/window_layout.h"
#include "render/canvas.h"
#include "render/scaled_canvas.h"

class TControl {
 public:
  TControl(const TComponent& layout, HWND handle) : layout_(layout), handle_(handle) {}
  virtual ~TControl() = default;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  HWND Handle() const { return handle_; }
  const TComponent& Layout() const { return layout_; }

 private:
  const TComponent& layout_;
  HWND handle_;
};

// A caption.
class TLabel : public TControl {
 public:
  using TControl::TControl;
};

// A single-line text field.
class TEdit : public TControl {
 public:
  using TControl::TControl;
  std::string GetText() const;
  // Whether the whole text fits the field's width.
  bool TextFits() const;
  // Scrolls back to the start of the text, so that its sign and leading digits show.
  void ShowStart() const;
};

// A push button whose click runs its handler through the application's message dispatch.
class TButton : public TControl {
 public:
  using TControl::TControl;
  void SetOnClick(std::function<void(TControl* sender)> handler) { onClick_ = std::move(handler); }
  // Runs the handler inside the dispatch's exception guard.
  void Click();
  // Whether the button draws itself: a caption in a colour of its own needs that.
  bool OwnerDrawn() const { return !IsSystemColour(Layout().colour); }
  // Draws the button as the system does, with its caption in its own colour.
  void Draw(const DRAWITEMSTRUCT& item) const;

 private:
  std::function<void(TControl* sender)> onClick_;
};

// The drawing area: shows the persistent picture of its surface, nothing before the surface
// exists. Painting only copies pixels; it never computes the picture. On a screen of more than
// 96 pixels per inch everything drawn on the surface is drawn once more on a bitmap of the
// screen's resolution, and that is shown, so that lines stay crisp and even (TScaledCanvas);
// a picture drawn before the resolution changed is shown enlarged by a whole factor until the
// next one.
class TImage : public TControl, public TDrawingArea {
 public:
  TImage(const TComponent& layout, HWND handle);

  TRect GetClientRect() const override;
  TCanvas& GetCanvas() override;
  const TBitmap* Picture() const { return surface_.Picture(); }
  // Grows with every change of the picture.
  unsigned long Changes() const { return changes_; }

  // The window's resolution changed; the picture's size does not.
  void SetDpi(UINT dpi);
  // The control's size in screen pixels changed.
  void Resized();
  void Paint(HDC dc, const RECT& update);

  static void RegisterClass(HINSTANCE instance);
  static constexpr const wchar_t* kClassName = L"PlaneIntersectionDrawingArea";

 private:
  double Scale() const { return static_cast<double>(dpi_) / USER_DEFAULT_SCREEN_DPI; }

  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  TImageSurface surface_;
  std::unique_ptr<TScreenCopy> screen_;
  unsigned long changes_ = 0;
  std::vector<std::uint32_t> screenPixels_;  // what is shown, as Windows lays out 32-bit pixels
  const TBitmap* converted_ = nullptr;       // the bitmap screenPixels_ holds
  bool stale_ = true;
};

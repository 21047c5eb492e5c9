// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's port on a web page: each operation calls into the page's scripts
// (app/web/web_*.js, web_page_calls.h), which keep one element per component, the component's
// name as its id. A control crosses between the two by its row of the layout; what the user
// does comes back through the functions the page calls (PageClick and the others in
// web_port.cpp), and reaches the main window's handler kept at that row.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/screen_pixels.h"
#include "app/window_port.h"

class TWebPort final : public TWindowPort {
 public:
  TWebPort();
  ~TWebPort() override;
  TWebPort(const TWebPort&) = delete;
  TWebPort& operator=(const TWebPort&) = delete;

  void CreateWindow(const TWindowLayout& layout) override;
  void DestroyWindow() override;
  void CreateControl(const TComponent& component) override;
  void SetTabOrder(const std::vector<const TComponent*>& order) override;

  std::string FieldText(const TComponent& field) const override;
  void SetFieldText(const TComponent& field, const std::string& text) override;
  void FocusField(const TComponent& field, bool selectAll) override;
  bool FieldTextFits(const TComponent& field) const override;
  void SetToolTip(const TComponent& component, const std::string& text) override;
  void ShowFieldStart(const TComponent& field) override;

  void OnClick(const TComponent& button, std::function<void()> click) override;
  void OnFocusLost(const TComponent& field, std::function<void()> focusLost) override;
  void OnTextChanged(const TComponent& field, std::function<void()> textChanged) override;
  void OnEnter(const TComponent& field, std::function<void()> enter) override;

  void OnPointer(const TComponent& image,
                 std::function<void(const TPointerInput&)> pointer) override;
  void OnWheel(const TComponent& image, std::function<void(const TWheelInput&)> wheel) override;
  void OnViewKey(const TComponent& image, std::function<void(TViewKey, bool)> key) override;
  void RequestFrame(std::function<void()> frame) override;

  int AreaHeight(const TComponent& image) const override;
  TColor ScreenCopyTopByte() const override;
  void ShowPicture(const TComponent& image, const TBitmap& picture, double scale,
                   const TRect& changed) override;
  void ShowMessage(const std::string& message) override;
  void SetAccessibleDescription(const TComponent& component, const std::string& words) override;
  double ScreenScale() const override;
  TScreenRoom ScreenRoom() const override;
  void SetWindowScale(double scale) override;
  void OnScreenChanged(std::function<void()> moved) override;
  std::string DecimalSeparator() const override;
  void ShowWorking(const TComponent& view, const Working& working) override;
  void SetControlShown(const TComponent& component, bool shown) override;
  bool IsChecked(const TComponent& box) const override;
  void SetChecked(const TComponent& box, bool checked) override;
  void CopyToClipboard(const std::string& text) override;

  int Run() override;

  // What the page reports of the control at `row`. Click answers whether the click ended
  // without a message.
  bool Click(std::size_t row);
  // Enter in the field at `row`; answers as Click does.
  bool Enter(std::size_t row);
  void FocusLost(std::size_t row);
  void TextChanged(std::size_t row);
  void ScreenChanged();
  // The hand on the drawing area, and the display's next frame. Each answers whether the hand
  // came to rest on a new picture, described anew and without a message (the page then writes
  // the view into its address and says it once).
  bool Pointer(const TPointerInput& input);
  bool Wheel(const TWheelInput& input);
  bool ViewKey(TViewKey key, bool shift);
  bool Frame();

 private:
  // The row of a component of the window's layout, as the page knows the control.
  int Row(const TComponent& component) const;
  // Drops the main window's handlers, with the window they were for.
  void Forget();
  // Runs what the hand did; answers as Pointer does.
  bool Settled(const std::function<void()>& hand);

  const TWindowLayout* layout_ = nullptr;
  // The main window's handlers by the control's row; empty where it gave none.
  std::vector<std::function<void()>> clicks_;
  std::vector<std::function<void()>> focusLosses_;
  std::vector<std::function<void()>> textChanges_;
  std::vector<std::function<void()>> enters_;
  std::function<void()> screenChanged_;
  std::function<void(const TPointerInput&)> pointer_;
  std::function<void(const TWheelInput&)> wheel_;
  std::function<void(TViewKey, bool)> viewKey_;
  std::vector<std::function<void()>> frames_;  // asked for, not yet run
  unsigned long messages_ = 0;                 // shown so far, to tell a click that ended in one
  unsigned long descriptions_ = 0;             // the picture's, set so far
  TScreenPixels pixels_{TPixelOrder::Rgba};
};

// The port on this page. One at a time: the page's elements are the window's.
std::unique_ptr<TWindowPort> StartWebPort();

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The web page's side of the main window: each operation calls into the page's script
// (app/web/page.js), which keeps the page's elements, one per component, with the component's
// name as the element's id. What the user does comes back through the functions the page calls
// (PageClick and the others in web_port.cpp).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/window_port.h"

class TWebPort final : public TWindowPort {
 public:
  TWebPort();
  ~TWebPort() override;

  void CreateWindow(const TWindowLayout& layout) override;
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

  void ShowPicture(const TComponent& image, const TBitmap& picture, const TRect& changed) override;
  void ShowMessage(const std::string& message) override;
  void SetAccessibleDescription(const TComponent& component, const std::string& words) override;
  double ScreenScale() const override;
  std::string DecimalSeparator() const override;

  int Run() override;

  // What the page reports, by the component's name. Click answers whether the click ended
  // without a message (the page then writes the texts into its address).
  bool Click(const std::string& name);
  void FocusLost(const std::string& name);
  void TextChanged(const std::string& name);

 private:
  std::map<std::string, std::function<void()>> clicks_;
  std::map<std::string, std::function<void()>> focusLosses_;
  std::map<std::string, std::function<void()>> textChanges_;
  unsigned long messages_ = 0;
  std::vector<unsigned char> rgba_;  // the picture as the page's canvas takes it
};

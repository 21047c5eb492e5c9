// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A port whose operations a front end fills in one by one, as each backend fills in one shared
// table of operations: they are declared here once, for every toolkit, and a front end's folder
// holds only its definitions of them, TToolkitPort<ItsToolkit>::CreateWindow and so on, with
// its state in ItsToolkit. A front end makes its port, and uses its toolkit's type, only in the
// file that defines those operations, so that each definition is seen wherever it is used.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/window_port.h"

template <typename Toolkit>
class TToolkitPort final : public TWindowPort {
 public:
  template <typename... Args>
  explicit TToolkitPort(Args&&... args) : toolkit(std::forward<Args>(args)...) {}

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
  int AreaHeight(const TComponent& image) const override;
  void ShowPicture(const TComponent& image, const TBitmap& picture, double scale,
                   const TRect& changed) override;
  void ShowMessage(const std::string& message) override;
  void SetAccessibleDescription(const TComponent& component, const std::string& words) override;
  double ScreenScale() const override;
  TScreenRoom ScreenRoom() const override;
  void SetWindowScale(double scale) override;
  void OnScreenChanged(std::function<void()> moved) override;
  std::string DecimalSeparator() const override;
  int Run() override;

  Toolkit toolkit;
};

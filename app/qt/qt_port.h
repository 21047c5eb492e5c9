// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's port on Qt Widgets: the toolkit's start, and each of the port's operations
// on the window's widgets.

#include <QWidget>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/window_port.h"

class QApplication;
class QTranslator;
class TQtForm;

class TQtPort : public TWindowPort {
 public:
  // Starts the toolkit with its own texts in Slovene.
  TQtPort(int& argc, char** argv);
  ~TQtPort() override;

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
  std::string DecimalSeparator() const override;
  int Run() override;

  // The window, for tests that drive it as a user would; nullptr before CreateWindow.
  QWidget* Window() const;
  // A control's widget, by its component's name; nullptr where there is none.
  QWidget* Widget(const char* name) const;

 private:
  template <typename Widget>
  Widget& Of(const TComponent& component) const;

  std::unique_ptr<QApplication> qt_;
  std::unique_ptr<QTranslator> qtTexts_;  // the toolkit's own texts in Slovene
  std::unique_ptr<TQtForm> window_;
  std::unordered_map<const TComponent*, QWidget*> widgets_;
};

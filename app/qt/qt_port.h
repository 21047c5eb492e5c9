// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's port on Qt Widgets: every operation of TWindowPort done on the toolkit. It
// holds the toolkit, the window and its controls by their row of the layout table, and no
// program logic.

#include <QApplication>
#include <QTranslator>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/qt/qt_window.h"
#include "app/window_port.h"

class TQtPort final : public TWindowPort {
 public:
  // Starts the toolkit, with its own texts in Slovene.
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
  void OnEnter(const TComponent& field, std::function<void()> enter) override;
  void OnTextChanged(const TComponent& field, std::function<void()> textChanged) override;
  void OnPointer(const TComponent& image,
                 std::function<void(const TPointerInput&)> pointer) override;
  void OnWheel(const TComponent& image, std::function<void(const TWheelInput&)> wheel) override;
  void OnViewKey(const TComponent& image, std::function<void(TViewKey, bool)> key) override;
  void RequestFrame(std::function<void()> frame) override;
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
  void ShowWorking(const TComponent& view, const Working& working) override;
  void SetControlShown(const TComponent& component, bool shown) override;
  bool IsChecked(const TComponent& box) const override;
  void SetChecked(const TComponent& box, bool checked) override;
  void CopyToClipboard(const std::string& text) override;
  int Run() override;

  // For tests that drive the window as a user would: the window (nullptr before it is made),
  // and the widget of a component by its name (nullptr where there is none).
  QWidget* Window() const { return window_.get(); }
  QWidget* Control(const char* name) const;
  // Replaces the message box, so that tests need not block; an empty reporter restores it.
  void SetMessageReporter(std::function<void(const std::string&)> reporter);

 private:
  // The control of a component's row, as the widget type its kind makes.
  template <typename Widget>
  Widget& Of(const TComponent& component) const;
  int Scaled(int layoutPixels) const;
  // A length of the picture (its width, or the window's height, which is the picture's) in
  // toolkit units: enough for every screen pixel of the picture.
  int PictureUnits(int layoutPixels) const;
  // A rectangle by its edges, so that neighbouring controls stay neighbours.
  QRect Scaled(int left, int top, int width, int height) const;
  // Gives a control its place, size and font at the window's scale.
  void Place(const TComponent& component, QWidget& widget) const;

  std::unique_ptr<QApplication> qt_;
  std::unique_ptr<QTranslator> qtTexts_;  // the toolkit's own texts in Slovene
  std::unique_ptr<TQtWindow> window_;
  const TWindowLayout* layout_ = nullptr;  // the window's
  std::vector<QWidget*> controls_;         // by row; the window owns them
  // Toolkit units per layout pixel: the window's scale over the screen's, 1 where the window
  // fits at the screen's scale.
  double shrink_ = 1.0;
  double windowScale_ = 1.0;  // as the main window chose it, where shrink_ is below 1
  std::function<void(const std::string&)> reporter_;  // instead of the message box
};

// Starts the toolkit and gives the port on it.
std::unique_ptr<TWindowPort> StartQtPort(int& argc, char** argv);

// The same for tests, on a port StartQtPort gave.
QWidget* QtWindow(TWindowPort& port);
QWidget* QtControl(TWindowPort& port, const char* name);
void SetQtMessageReporter(TWindowPort& port, std::function<void(const std::string&)> reporter);

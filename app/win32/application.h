// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object on Win32: start-up, the message loop, and the one place where an
// exception that leaves a click handler is caught and shown to the user.

#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/win32/form.h"

class TApplication {
 public:
  using ExceptionReporter = std::function<void(const std::string& message)>;

  // Registers the window classes and hands the user's regional decimal separator to the
  // conversion.
  void Initialize(HINSTANCE instance);

  // Creates and shows a window, which the application owns until it ends.
  template <typename Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    form->Show();
    forms_.push_back(std::move(form));
  }

  // Runs the message loop until the main window closes; returns the loop's exit code.
  int Run();

  // Shows the exception's message in a message box titled with the program's name.
  void ShowException(const std::exception& error);

  // Runs a click handler as the message dispatch does: whatever it raises is shown with
  // ShowException and goes no further, so no exception unwinds through Windows' frames.
  void Dispatch(const std::function<void()>& handler) noexcept;

  // Destroys the windows.
  void Terminate();

  HINSTANCE Instance() const { return instance_; }

 private:
  HINSTANCE instance_ = nullptr;
  std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;

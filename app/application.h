// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: start-up over the front end's port, the window it creates, the
// message loop, and the one place where a failure outside a click is shown to the user.

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "app/form.h"
#include "app/window_port.h"

class TApplication {
 public:
  TApplication() = default;
  ~TApplication() { Terminate(); }
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Takes the front end's port (its toolkit already started) and hands the user's regional
  // decimal separator to the conversion.
  void Initialize(std::unique_ptr<TWindowPort> port);

  // Creates the window on the port; the application owns it until it ends.
  template <typename Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>(Port());
    reference = form.get();
    forms_.push_back(std::move(form));
  }

  // Shows the window and runs the message loop until it closes; returns the loop's exit code.
  int Run() { return Port().Run(); }

  // Shows the exception's message through the port, or on standard error before there is one.
  void ShowException(const std::exception& error) noexcept;

  // Destroys the windows, then the port and its toolkit.
  void Terminate();

  // The port; std::logic_error before Initialize.
  TWindowPort& Port() const;

 private:
  std::unique_ptr<TWindowPort> port_;
  std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;

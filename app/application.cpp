// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include <cstdio>
#include <stdexcept>

#include "app/window_layout.h"
#include "geometry/number_text.h"

namespace {
TApplication theApplication;
}

TApplication* Application = &theApplication;

void TApplication::Initialize(std::unique_ptr<TWindowPort> port) {
  port_ = std::move(port);
  // Goes through Port(), so a missing port throws std::logic_error here instead of being
  // dereferenced.
  SetDecimalSeparator(Port().DecimalSeparator());
}

TWindowPort& TApplication::Port() const {
  if (!port_) throw std::logic_error("the application has no port");
  return *port_;
}

void TApplication::ShowException(const std::exception& error) noexcept {
  try {
    if (port_) {
      port_->ShowMessage(error.what());
      return;
    }
  } catch (...) {
    // No message box: standard error says it.
  }
  // Reached when there is no port yet, or when showing the message through the port threw.
  std::fprintf(stderr, "%s: %s\n", kProgramName, error.what());
}

void TApplication::Terminate() {
  // Forms go first: each form's destructor calls the port's DestroyWindow, so the port must still
  // exist then.
  forms_.clear();
  port_.reset();
}

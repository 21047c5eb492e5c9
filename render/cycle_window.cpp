// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/cycle_window.h"

#include <stdexcept>

namespace {
TCycleWindow* current = nullptr;
}

// The newest window replaces any earlier one as current.
TCycleWindow::TCycleWindow() { current = this; }

TCycleWindow::~TCycleWindow() {
  // Clearing only when still current leaves a newer window in place when an older one dies.
  if (current == this) current = nullptr;
}

TCycleWindow& CycleWindow() {
  if (current == nullptr) throw std::logic_error("no window to read and draw on");
  return *current;
}

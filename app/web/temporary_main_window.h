// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TEMPORARY: drives the web port until the one toolkit-free main window (app/main_window.h)
// lands; then this file and its source go, and main.cpp builds that window over the port.
// It does only what the page needs to work meanwhile: the controls from the layout table,
// the thirteen buttons' actions in the click guard with the picture's description, the
// drawing area at the screen's scale, and the fields' tooltips and start on focus loss.

#include <memory>

#include "app/window_port.h"

class TTemporaryMainWindow {
 public:
  explicit TTemporaryMainWindow(TWindowPort& port);
  ~TTemporaryMainWindow();
  TTemporaryMainWindow(const TTemporaryMainWindow&) = delete;
  TTemporaryMainWindow& operator=(const TTemporaryMainWindow&) = delete;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window over a fake port, made afresh for each test with the program's state reset
// and '.' as the decimal separator.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "fake_window_port.h"
#include "geometry/number_text.h"
#include "program_state.h"

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    SetDecimalSeparator(".");
    form_ = std::make_unique<TForm1>(port_);
  }

  // Types the eighteen texts into the coordinate fields, in reading order.
  void Type(const char* const (&texts)[18]) {
    for (std::size_t i = 0; i < 18; ++i) {
      port_.Type(form_->CoordinateEdits()[i]->Layout().name, texts[i]);
    }
  }

  // What happened from the given event on.
  std::vector<std::string> EventsSince(std::size_t from) const {
    return {port_.events.begin() + static_cast<std::ptrdiff_t>(from), port_.events.end()};
  }

  FakeWindowPort port_;
  std::unique_ptr<TForm1> form_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/button_actions.h"

#include <stdexcept>
#include <string>

#include "app/redraw.h"
#include "app/step_operations.h"

void PressButton(int number) {
  // Button numbers start at 1; 0 or 14 throws std::out_of_range before the table is indexed.
  if (number < 1 || number > kButtonCount) {
    throw std::out_of_range("no button " + std::to_string(number));
  }
  const TButtonAction& action = kButtonActions[static_cast<std::size_t>(number - 1)];
  // Only Button1's entry has no step, so it redraws without changing the view.
  if (action.step) {
    StepView(*action.step);
  } else {
    Redraw();
  }
}

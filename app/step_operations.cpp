// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/step_operations.h"

#include "app/redraw.h"

// Applies the step before redrawing, so Redraw draws the changed view.
void StepView(ViewStep step) {
  ApplyViewStep(step);
  Redraw();
}

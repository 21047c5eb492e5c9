// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The redraw cycle: the eighteen field texts and the view become a new picture, on the window
// the cycle works on (CycleWindow, render/cycle_window.h).

#include "geometry/coordinate_input.h"

// Stage 1: the window's field texts, converted. Raises EConvertError at the first bad text.
SceneInput ReadCoordinates();

// One cycle. Catches nothing: a failing stage ends the cycle and its exception leaves Redraw,
// with whatever the stages before it did left in place.
void Redraw();

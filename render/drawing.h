// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cycle's drawing operations. Each reaches the drawing area through the window the cycle
// works on (CycleWindow) and fetches its canvas afresh for every operation on it.

#include "render/bitmap.h"

// Blanks the whole client rectangle; pen colour and current position stay.
void ClearSurface();

// A segment in screen coordinates, in the pen colour as last set. Converts y1, x1, moves, then
// converts y2, x2 and draws; EInvalidOp from a conversion leaves the segment undrawn.
void DrawSegment(double x1, double y1, double x2, double y2);

// The pen colour for the segments that follow.
void SetPenColor(TColor colour);

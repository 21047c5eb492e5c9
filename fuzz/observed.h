// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a redraw cycle shows to the outside besides the program's module-level state: how it
// ended, and every call it made on the drawing area and its canvas, in order.

#include <cstdint>
#include <string>
#include <vector>

// How one cycle ended: normally, or with one of the failures the window reports to the user.
enum class CycleEnd { Complete, ConvertError, ZeroDivide, InvalidOp, Overflow };

const char* Name(CycleEnd end);

enum class AreaCall { GetClientRect, GetCanvas, FillRect, SetPenColor, MoveTo, LineTo };

// One call with its arguments: a rectangle's left, top, right, bottom; a colour in a; a point
// in a and b. Unused arguments stay 0.
struct CanvasCall {
  AreaCall call = AreaCall::GetCanvas;
  std::int64_t a = 0;
  std::int64_t b = 0;
  std::int64_t c = 0;
  std::int64_t d = 0;

  friend bool operator==(const CanvasCall&, const CanvasCall&) = default;
};

using CanvasLog = std::vector<CanvasCall>;

std::string Describe(const CanvasCall& call);

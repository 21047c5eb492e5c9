// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/observed.h"

// Gives the text used for each way a cycle can end; a CycleEnd value outside the five enumerators
// falls through the switch to "?".
const char* Name(CycleEnd end) {
  switch (end) {
    case CycleEnd::Complete: return "complete";
    case CycleEnd::ConvertError: return "EConvertError";
    case CycleEnd::ZeroDivide: return "EZeroDivide";
    case CycleEnd::InvalidOp: return "EInvalidOp";
    case CycleEnd::Overflow: return "EOverflow";
  }
  return "?";
}

// Prints a call as its name with only the arguments that kind uses: all four for FillRect, a for
// SetPenColor, a and b for points. A MoveTo with a = 3 and b = -4 reads "MoveTo(3, -4)".
std::string Describe(const CanvasCall& call) {
  const auto args = [&call](int count) {
    const std::int64_t values[] = {call.a, call.b, call.c, call.d};
    std::string text = "(";
    for (int i = 0; i < count; ++i) text += (i > 0 ? ", " : "") + std::to_string(values[i]);
    return text + ")";
  };
  switch (call.call) {
    case AreaCall::GetClientRect: return "GetClientRect()";
    case AreaCall::GetCanvas: return "GetCanvas()";
    case AreaCall::FillRect: return "FillRect" + args(4);
    case AreaCall::SetPenColor: return "SetPenColor" + args(1);
    case AreaCall::MoveTo: return "MoveTo" + args(2);
    case AreaCall::LineTo: return "LineTo" + args(2);
  }
  return "?";
}

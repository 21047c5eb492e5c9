// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Arithmetic of the reference cycle: plain doubles, every result tested for finiteness right
// where it is formed, so that the first failing operation decides how the cycle ends.

#include <cmath>

#include "fuzz/observed.h"

// Ends the reference cycle, the way an exception ends the program's.
struct ReferenceStop {
  CycleEnd end;
};

namespace reference {

// Every operand is finite, so an infinite result is an overflow and a NaN an invalid operation.
inline double Finite(double r) {
  if (std::isinf(r)) throw ReferenceStop{CycleEnd::Overflow};
  if (std::isnan(r)) throw ReferenceStop{CycleEnd::InvalidOp};
  return r;
}

inline double Add(double a, double b) { return Finite(a + b); }
inline double Sub(double a, double b) { return Finite(a - b); }
inline double Mul(double a, double b) { return Finite(a * b); }

// x/0 is a division by zero, 0/0 an invalid operation.
inline double Div(double a, double b) {
  if (b == 0.0) throw ReferenceStop{a == 0.0 ? CycleEnd::InvalidOp : CycleEnd::ZeroDivide};
  return Finite(a / b);
}

}  // namespace reference

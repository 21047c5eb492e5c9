// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/errors.h"

// The default constructors supply a fixed message; the string constructors let a caller replace it
// with a reason.
EZeroDivide::EZeroDivide() : EMathError("Deljenje z nič.") {}

EInvalidOp::EInvalidOp() : EMathError("Neveljavna računska operacija.") {}

EOverflow::EOverflow() : EMathError("Rezultat je prevelik za predstavitev s številom.") {}

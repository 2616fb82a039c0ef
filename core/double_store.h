// SPDX-License-Identifier: MIT
// Keeping an extended result as a double, where a value is held as one.
#pragma once

#include "extended.h"

namespace dotacalc {

// `value` rounded to the nearest double, ties to even. A finite value too
// large for a double throws FloatingPointFault (overflow); one too small
// becomes a subnormal or zero quietly. StoreAsDouble(ParseFloat("1e309")) faults.
double StoreAsDouble(Extended value);

}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// Keeping an extended result as a double, where a value is held as one.
#pragma once

#include <cmath>

#include "extended.h"

namespace dotacalc {

// Throws the overflow fault of StoreAsDouble, out of line.
[[noreturn]] void FailDoubleOverflow();

// `value` rounded to the nearest double, ties to even. A finite value too
// large for a double throws FloatingPointFault (overflow); one too small
// becomes a subnormal or zero quietly. StoreAsDouble(ParseFloat("1e309")) faults.
// Inline, as every real box and several statistics pass through it.
inline double StoreAsDouble(Extended value) {
  const double stored = value.ToDouble();
  if (std::isinf(stored) && !IsInf(value)) FailDoubleOverflow();
  return stored;
}

}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// StoreAsDouble: the rounding to double with its overflow fault.
#include "double_store.h"

#include <cmath>

#include "failures.h"

namespace dotacalc {

double StoreAsDouble(Extended value) {
  const double stored = value.ToDouble();
  if (std::isinf(stored) && !IsInf(value)) {
    throw FloatingPointFault(FloatingPointFault::Kind::Overflow, "value too large for a double");
  }
  return stored;
}

}  // namespace dotacalc

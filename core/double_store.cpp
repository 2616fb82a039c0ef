// SPDX-License-Identifier: MIT
// StoreAsDouble: the rounding to double with its overflow fault.
#include "double_store.h"

#include <cmath>

#include "failures.h"

namespace dotacalc {

double StoreAsDouble(Extended value) {
  const double stored = static_cast<double>(value);
  if (std::isinf(stored) && !std::isinf(value)) {
    throw FloatingPointFault(FloatingPointFault::Kind::Overflow, "value too large for a double");
  }
  return stored;
}

}  // namespace dotacalc

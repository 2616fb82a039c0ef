// SPDX-License-Identifier: MIT
// StoreAsDouble: the rounding to double with its overflow fault.
#include "double_store.h"

#include "failures.h"

namespace dotacalc {

void FailDoubleOverflow() {
  throw FloatingPointFault(FloatingPointFault::Kind::Overflow, "value too large for a double");
}

}  // namespace dotacalc

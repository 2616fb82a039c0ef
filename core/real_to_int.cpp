// SPDX-License-Identifier: MIT
// TruncToInt and RoundToInt, with the invalid-operation fault of a real
// that does not fit a wide integer.
#include "real_to_int.h"

#include <cmath>

#include "failures.h"

namespace dotacalc {
namespace {

constexpr Extended kTwoToThe63 = 9223372036854775808.0L;

// An integral value (or NaN) as a wide integer, or the fault.
int64_t ToWideInteger(Extended integral) {
  if (!(integral >= -kTwoToThe63 && integral < kTwoToThe63)) {
    throw FloatingPointFault(FloatingPointFault::Kind::InvalidOperation,
                             "real does not fit a 64-bit integer");
  }
  return static_cast<int64_t>(integral);
}

}  // namespace

// std::trunc works on its own; the rounding mode that every other
// operation sees is never changed.
int64_t TruncToInt(Extended x) { return ToWideInteger(std::trunc(x)); }

// std::rint rounds in the current mode (to nearest, ties to even). Unlike
// std::nearbyint it may set the inexact flag, which is masked and never read,
// and it does not save and restore the whole x87 environment on each call.
int64_t RoundToInt(Extended x) { return ToWideInteger(std::rint(x)); }

}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// TruncToInt and RoundToInt, with the invalid-operation fault of a real
// that does not fit a wide integer.
#include "real_to_int.h"

#include "failures.h"

namespace dotacalc {
namespace {

constexpr Extended kTwoToThe63 = Extended::FromBits({soft::kLeadingBit, soft::kExponentBias + 63});

// An integral value (or NaN) as a wide integer, or the fault.
int64_t ToWideInteger(Extended integral) {
  if (!(integral >= -kTwoToThe63 && integral < kTwoToThe63)) {
    throw FloatingPointFault(FloatingPointFault::Kind::InvalidOperation,
                             "real does not fit a 64-bit integer");
  }
  return IntegralToInt64(integral);
}

}  // namespace

// The truncation is its own operation; the rounding mode that every other
// operation sees is never changed.
int64_t TruncToInt(Extended x) { return ToWideInteger(TruncToIntegral(x)); }

int64_t RoundToInt(Extended x) { return ToWideInteger(RoundToIntegral(x)); }

}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// TruncToInt and RoundToInt, with the invalid-operation fault of a real
// that does not fit a wide integer.
#include "real_to_int.h"

#include "failures.h"

namespace dotacalc {
namespace {

constexpr Extended kTwoToThe63 = Extended::FromBits({soft::kLeadingBit, soft::kExponentBias + 63});

[[noreturn]] void FailNotWide() {
  throw FloatingPointFault(FloatingPointFault::Kind::InvalidOperation,
                           "real does not fit a 64-bit integer");
}

// An integral value (or NaN) as a wide integer, or the fault.
int64_t ToWideInteger(Extended integral) {
  if (!(integral >= -kTwoToThe63 && integral < kTwoToThe63)) FailNotWide();
  return IntegralToInt64(integral);
}

// Whether the integral value with these fields lies in -2^63..2^63-1: its
// magnitude below 2^63 (zero included), or -2^63 itself. False for
// infinities and NaNs, whose exponent is the largest.
bool FitsWideInteger(soft::Float80 integral) {
  const int biased = integral.signExponent & soft::kInfinityExponent;
  if (biased < soft::kExponentBias + 63) return true;
  return integral.signExponent == (soft::kSignBit | (soft::kExponentBias + 63)) &&
         integral.significand == soft::kLeadingBit;
}

}  // namespace

// The truncation is its own operation on the fields, and so is the range
// test of its result: no x87 compare or load is needed, and the rounding
// mode that every other operation sees is never changed.
int64_t TruncToInt(Extended x) {
  const soft::Float80 truncated = soft::TruncToIntegral(x.Bits());
  if (!FitsWideInteger(truncated)) FailNotWide();
  return soft::IntegralToInt64(truncated);
}

int64_t RoundToInt(Extended x) { return ToWideInteger(RoundToIntegral(x)); }

}  // namespace dotacalc

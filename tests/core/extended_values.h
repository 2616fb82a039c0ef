// SPDX-License-Identifier: MIT
// Extended values for the tests, made with exact arithmetic (MPFR) so that
// they mean the same in both backends: the extended value nearest to a
// decimal, the exact value of an extended, and a readable print.
#pragma once

#include <mpfr.h>

#include <ostream>

#include "core/extended.h"

namespace dotacalc {

// The extended value nearest to `decimal`, ties to even; subnormal results
// are rounded on the subnormal scale. Nearest("0.1") lies just above 0.1.
Extended Nearest(const char* decimal);

// Sets `exact` (of at least 64 bits of precision) to x exactly; x finite.
void ToMpfr(Extended x, mpfr_t exact);

// Prints the fields and an approximate decimal, for gtest's messages.
void PrintTo(Extended x, std::ostream* out);
inline std::ostream& operator<<(std::ostream& out, Extended x) {
  PrintTo(x, &out);
  return out;
}

namespace soft {
inline void PrintTo(Float80 bits, std::ostream* out) {
  dotacalc::PrintTo(Extended::FromBits(bits), out);
}
}  // namespace soft

}  // namespace dotacalc

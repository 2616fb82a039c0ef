// SPDX-License-Identifier: MIT
// The x87 long double as the reference of the software Extended: each
// operation of core/soft_extended.h done both ways on the same fields, for
// the differential test and the fuzz target on raw operand bits. Only where
// the compiler's long double is the x87 format.
#pragma once

#include <cstdint>
#include <string>

#include "core/soft_extended.h"

namespace dotacalc::soft {

// The canonical fields of a sign, a biased exponent (low 15 bits taken) and
// a significand: the leading bit set exactly when the exponent is not 0, an
// exponent of 0x7FFF an infinity or a NaN.
Float80 Canonical(bool negative, uint32_t biased, uint64_t significand);

// Every operation on a and b (sum, difference, product, quotient, the
// comparisons) and on a alone (rounding and truncation to an integral value
// and to a 64-bit integer, rounding to double, sign, classification, binary
// exponent), done in integer code and by the x87. Empty when all agree, else
// the first disagreement with its operands. NaNs agree when both are NaN.
std::string FirstDisagreement(Float80 a, Float80 b);

// The conversions of a 64-bit integer, its low 32 bits and a double.
std::string FirstConversionDisagreement(int64_t wide, double real);

}  // namespace dotacalc::soft

// SPDX-License-Identifier: MIT
// Turning an extended real into a wide (64-bit) integer.
#pragma once

#include <cstdint>

#include "extended.h"

namespace dotacalc {

// x with its fraction dropped, rounding toward zero. Throws
// FloatingPointFault (invalid operation) when the result lies outside
// -2^63..2^63-1 or x is NaN. TruncToInt(-2.9) is -2.
int64_t TruncToInt(Extended x);

// x rounded to the nearest integer, ties to even. Throws like TruncToInt.
// RoundToInt(2.5) is 2; RoundToInt(3.5) is 4; RoundToInt(2^63 - 0.5) faults.
int64_t RoundToInt(Extended x);

}  // namespace dotacalc

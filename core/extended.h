// SPDX-License-Identifier: MIT
// The 80-bit extended real in which every statistic is computed.
#pragma once

#include <limits>

namespace dotacalc {

// GCC's long double on x86-64 is the x87 extended format: a 64-bit
// significand with its leading bit stored and a 15-bit exponent.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "the calculator needs the 80-bit extended format (x86 long double)");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384,
              "the calculator needs the 80-bit extended format (x86 long double)");
static_assert(std::numeric_limits<double>::is_iec559, "double must be IEEE 754 binary64");

}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// The 21 significant digits of an extended value as exact arithmetic (MPFR)
// gives them, and the same parts read back from an ExactDecimalText, so
// that a test compares the two digit for digit.
#pragma once

#include <string>
#include <string_view>

#include "core/extended.h"

namespace dotacalc {

// A decimal taken apart: its sign, its 21 digits, and the decimal exponent
// E of its first digit (10^E <= |value| < 10^(E+1)).
struct DecimalParts {
  bool negative = false;
  std::string digits;
  long exponent = 0;
  bool exponentForm = false;  // read from a text with "E"
};

// The digits of finite, nonzero x rounded to 21 from its exact value, to
// nearest with ties to even, by MPFR. For 2.22 held as a double:
// {false, "222000000000000019540", 0}.
DecimalParts MpfrDecimalParts(Extended x);

// The parts of a text of ExactDecimalText of a finite, nonzero value:
// "-6.10351562500000000000E-5" is {true, "610351562500000000000", -5, true}.
DecimalParts ParseExactDecimal(std::string_view text);

}  // namespace dotacalc

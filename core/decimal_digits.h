// SPDX-License-Identifier: MIT
// The decimal digits of an extended real: the first step of writing a real
// as text, shared by GeneralFloatText and FixedFloatText.
#pragma once

#include <string>

#include "extended.h"

namespace dotacalc {

// |x| is about 0.digits x 10^exponent: the first digit stands just right of
// the decimal point. Empty digits stand for zero (exponent 0, not negative).
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
  bool negative = false;
};

// The digits of finite x rounded first to 18 significant digits (to nearest,
// ties to even, after a scaling that rounds at each step), then half away
// from zero to `decimals` places after the point, and at most `precision`
// (15 or 18) significant digits; trailing zeros removed.
// ToDecimalDigits(2.25, 18, 1) gives digits "23", exponent 1;
// ToDecimalDigits(-0.04, 18, 1) gives zero.
DecimalDigits ToDecimalDigits(Extended x, int precision, int decimals);

}  // namespace dotacalc

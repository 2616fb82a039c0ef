// SPDX-License-Identifier: MIT
// The decimal digits of an extended real: the first step of writing a real
// as text, shared by GeneralFloatText and FixedFloatText.
#pragma once

#include <array>
#include <string_view>

#include "extended.h"

namespace dotacalc {

// The most digits a real is ever written with.
inline constexpr int kMaxDecimalDigits = 18;

// |x| is about 0.digits x 10^exponent: the first digit stands just right of
// the decimal point. No digits stand for zero (exponent 0, not negative).
// Held in place, so that writing a real needs no allocation.
struct DecimalDigits {
  std::array<char, kMaxDecimalDigits> buffer{};
  int count = 0;  // buffer[0] .. buffer[count - 1] are the digits
  int exponent = 0;
  bool negative = false;

  std::string_view Digits() const { return {buffer.data(), static_cast<size_t>(count)}; }
};

// The digits of x rounded first to 18 significant digits (to nearest, ties
// to even, after a scaling that rounds at each step), then half away from
// zero to `decimals` places after the point, and at most `precision`
// significant digits; trailing zeros removed.
// Preconditions (asserted): x is finite; 1 <= precision <= 18; decimals >= 0.
// ToDecimalDigits(2.25, 18, 1) gives digits "23", exponent 1;
// ToDecimalDigits(-0.04, 18, 1) gives zero.
DecimalDigits ToDecimalDigits(Extended x, int precision, int decimals);

}  // namespace dotacalc

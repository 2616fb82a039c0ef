// SPDX-License-Identifier: MIT
// The exact decimal of an extended real, as an explanation shows every real:
// the 21 significant digits nearest to the binary value itself, enough to
// tell any two 80-bit values apart. Not the report's digit generation, which
// scales in extended and rounds twice: this one is exact at every size.
#pragma once

#include <string>

#include "extended.h"

namespace dotacalc {

// The significant digits every finite real is written with.
inline constexpr int kExactDecimalDigits = 21;

// The decimal with 21 significant digits nearest to the exact value of x,
// a tie going to the even last digit; trailing zeros are kept, so every
// finite value shows all 21 digits. "." is the decimal point, "-" the sign
// of a negative value and of -0. With E the decimal exponent of the rounded
// value (10^E <= |rounded| < 10^(E+1)):
//   -4 <= E <= 19: plain, "23.9999999999999995559", "0.000244140625000000000000"
//                  for 2^-12;
//   E = 20:        the 21 digits of an integer, no point: "100000000000000000000";
//   otherwise:     one digit, the point, twenty digits, "E" and the exponent
//                  without "+" or leading zeros: "1.00000000000000000000E21",
//                  "6.10351562500000000000E-5" for 2^-14, and for the smallest
//                  subnormal "3.64519953188247460253E-4951".
// Zero is "0.00000000000000000000" (-0 with its sign); an infinity "INF" or
// "-INF", a NaN "NAN", as the report writes them.
// ExactDecimalText(Extended(2.22)) is "2.22000000000000019540", the double
// nearest 2.22; 24 - 2^-51 in extended is "23.9999999999999995559".
std::string ExactDecimalText(Extended x);

// The same text appended to `out`.
void AppendExactDecimalText(std::string& out, Extended x);

}  // namespace dotacalc

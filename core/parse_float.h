// SPDX-License-Identifier: MIT
// Reading an extended real from the text of an edit box.
#pragma once

#include <string_view>

#include "extended.h"

namespace dotacalc {

// The real that `text` spells with `separator` (one character's UTF-8) as
// its decimal separator, else throws ConversionError. Precondition
// (asserted): `separator` is not empty.
// Form: spaces, optional sign, digits with an optional separator and
// more digits (at least one digit or the separator), optional exponent
// ("E" or "e", optional sign, digits, at most 4999), spaces. The digits are
// read as one integer D (D * 10 + digit, rounded to extended at each step)
// and scaled by ScaleByPowerOfTen; a result beyond the extended range fails,
// a tiny one underflows quietly. No floating-point fault escapes.
// ParseFloat(" 1.5e1 ", ".") is 15; ParseFloat("1,5", ",") is 1.5;
// ParseFloat(".", ".") is 0; ParseFloat("1e4933", ".") fails.
Extended ParseFloat(std::string_view text, std::string_view separator);

}  // namespace dotacalc

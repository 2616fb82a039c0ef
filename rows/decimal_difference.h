// SPDX-License-Identifier: MIT
// The exact difference of two printed numbers, digit by digit on their
// decimal texts: what a comparison of two builds shows beside their values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dotacalc::rows {

// `minuend` − `subtrahend` exactly, for two decimal texts with "." as
// separator as the report writes them: an optional "-", digits, an
// optional fraction and an optional exponent ("1.38", "-37", "25.0",
// "1E300", "0.999E-205"). The result carries its sign ("+" or "-"; "0"
// alone for zero) and as many fraction digits as the longer operand's,
// written plainly while that takes at most 40 digits, else as digits and
// an exponent with every digit kept. Nothing for a text that is not such a
// number ("", "INF"). ("1.00", "0.16") gives "+0.84"; ("285", "322")
// "-37"; ("1.38", "1.38") "0"; ("1E300", "1") "+9.99...9E299" with 300
// nines.
std::optional<std::string> DecimalDifference(std::string_view minuend, std::string_view subtrahend);

}  // namespace dotacalc::rows

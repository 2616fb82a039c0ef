// SPDX-License-Identifier: MIT
// Writing an extended real as the text of a report line.
#pragma once

#include <string>
#include <string_view>

#include "extended.h"

namespace dotacalc {

class LineBuffer;

// At most 15 significant digits, without an exponent when the rounded
// magnitude lies from 0.0001 up to below 10^15, else in exponent form
// ("1.5E20", "9.999E-5"), `separator` between the whole and the fractional
// digits. Infinities are "INF"/"-INF", a NaN "NAN".
// GeneralFloatText(2.5, ".") is "2.5", GeneralFloatText(2.5, ",") "2,5";
// GeneralFloatText(1e15, ".") is "1E15".
std::string GeneralFloatText(Extended x, std::string_view separator);

// Exactly `decimals` digits after `separator`, rounded half away from zero
// after a first rounding to 18 significant digits; a value that rounds to
// zero has no sign; 10^18 and beyond in exponent form. Padded on the left
// with spaces up to `minWidth` characters. Preconditions (asserted):
// decimals >= 0 and minWidth >= 0.
// FixedFloatText(2.25, 1, 2, ".") is "2.3"; FixedFloatText(-0.04, 1, 2, ".") is "0.0".
std::string FixedFloatText(Extended x, int decimals, int minWidth, std::string_view separator);

// The same texts appended to `out`, for a writer that builds a line in a
// buffer it keeps. Each returns the offset in `out` at which `separator`
// was written, std::string::npos when the text holds none.
// With out "Hp:", AppendGeneralFloatText(out, 1.38, ".") leaves "Hp:1.38"
// and returns 4; AppendGeneralFloatText(out, 1e15, ".") returns npos.
size_t AppendGeneralFloatText(std::string& out, Extended x, std::string_view separator);
size_t AppendFixedFloatText(std::string& out, Extended x, int decimals, int minWidth,
                            std::string_view separator);
// The same into a report line's buffer; a text that does not fit throws
// std::length_error.
size_t AppendGeneralFloatText(LineBuffer& out, Extended x, std::string_view separator);
size_t AppendFixedFloatText(LineBuffer& out, Extended x, int decimals, int minWidth,
                            std::string_view separator);

}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// Writing an integer as plain decimal text.
#pragma once

#include <cstdint>
#include <string>

namespace dotacalc {

class LineBuffer;

// Decimal digits without leading zeros, "-" before a negative value; no
// grouping or padding. IntText(-5) is "-5"; IntText(INT64_MIN) is
// "-9223372036854775808".
std::string IntText(int64_t value);

// Appends IntText(value) to `out`, for a writer that builds a line in a
// buffer it keeps. With out "Hp:", AppendIntText(out, 435) leaves "Hp:435".
void AppendIntText(std::string& out, int64_t value);
// The same into a report line's buffer.
void AppendIntText(LineBuffer& out, int64_t value);

}  // namespace dotacalc

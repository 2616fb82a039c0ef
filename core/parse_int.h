// SPDX-License-Identifier: MIT
// Reading a 32-bit integer from the text of an edit box.
#pragma once

#include <cstdint>
#include <string_view>

namespace dotacalc {

// The integer that `text` spells, else throws ConversionError.
// Accepted: leading spaces (0x20 only), one optional sign, then either
// decimal digits within -2^31..2^31-1, or a hexadecimal prefix ("$", "x",
// "X", "0x", "0X") and hex digits up to FFFFFFFF, read as two's complement
// and negated modulo 2^32 by a "-". Nothing may follow the digits.
// ParseInt(" -$10") is -16; ParseInt("$FFFFFFFF") is -1; ParseInt("12 ") fails.
int32_t ParseInt(std::string_view text);

}  // namespace dotacalc

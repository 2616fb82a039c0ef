// SPDX-License-Identifier: MIT
// The text of --levels: a range within 1 to 25, written A-B or N.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "rows/level_range.h"

namespace dotacalc::cli {

// The range a --levels text names, or the one-line reason it names none.
// "3-7" is 3 to 7 and "6" is 6 to 6; "7-3" runs backwards, "0-5" and "26"
// lie outside 1 to 25, and "3-", "-3", "a-b", "1-2-3", "" and " 6" are not
// of the form N or A-B: each of those gives its reason, quoting the text.
std::variant<rows::TLevelRange, std::string> ReadLevelRange(std::string_view text);

}  // namespace dotacalc::cli

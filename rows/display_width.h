// SPDX-License-Identifier: MIT
// How many terminal columns a UTF-8 text takes, by the C library's wcwidth:
// a CJK character such as "力" takes two, "A" and "." take one.
#pragma once

#include <cstddef>
#include <string_view>

namespace dotacalc::rows {

// The display width of `utf8` under the C.UTF-8 locale, whatever the
// process's own locale is. DisplayWidth("Hp") is 2, DisplayWidth("力量") 4,
// DisplayWidth("44～56") 6. A byte that does not begin a well-formed
// character counts as one column; a character wcwidth calls unprintable
// counts as none. Throws std::runtime_error when C.UTF-8 is missing.
size_t DisplayWidth(std::string_view utf8);

}  // namespace dotacalc::rows

// SPDX-License-Identifier: MIT
// The About text that the window and the page append to their output pane.
#pragma once

#include <array>
#include <string_view>

namespace dotacalc {

inline constexpr int kAboutLineCount = 8;

// The eight lines, in order, as UTF-8: the report separator, the maker's
// line, four notes that start with a middle dot, an empty line and the
// signature. AboutLines().front() is "-------------------------------" and
// AboutLines().back() is "Tolvaris  10.6.15".
const std::array<std::string_view, kAboutLineCount>& AboutLines();

}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// The listings' text layout: rows of cells in columns aligned by display
// width, and lines joined into one text. --list-heroes, --list-items and
// --list-skills lay their report format out with it.
#pragma once

#include <string>
#include <vector>

namespace dotacalc::cli {

// One line of a listing before it is laid out: its cells, left to right.
using TCells = std::vector<std::string>;

// The lines of `rows`, cells left-aligned by display width in columns two
// spaces apart, the last cell of each line unpadded: {{"a", "b"}, {"ccc",
// "d"}} gives "a    b" and "ccc  d".
std::vector<std::string> AlignedLines(const std::vector<TCells>& rows);

// The lines each ended by "\n": {"a", "b"} gives "a\nb\n".
std::string JoinedLines(const std::vector<std::string>& lines);

}  // namespace dotacalc::cli

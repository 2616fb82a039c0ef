// SPDX-License-Identifier: MIT
// The table of a level range for the terminal: a heading row of the
// report's own labels, then one row per level, columns aligned by display
// width so that CJK headings and numbers line up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rows/level_rows.h"

namespace dotacalc::rows {

// The marker in each cell a failed level has no value for.
inline constexpr std::string_view kMissingValueMarker = "出错";

// The table's lines, each ending in "\n", every line of the same display
// width: cells right-aligned, two spaces between columns. When some level
// failed, its missing cells hold kMissingValueMarker and a last column
// holds the window's error message on that row alone. The default hero at
// level 1 gives a row beginning "   1    15         0" under
// "等级  力量  额外力量".
// The columns are the rows' columns (DefaultColumns unless asked), each
// headed by its statistic's heading.
std::string TableText(const std::vector<TLevelRow>& rows,
                      const TValueColumns& columns = DefaultColumns());

// The same table's cells before alignment, the heading row first: what the
// page shows as an HTML table. The default hero at levels 1-25 gives 26 rows
// of 20 cells, {"等级", "力量", ...} then {"1", "15", "0", ...}; a failed
// level adds the 21st column.
std::vector<std::vector<std::string>> TableCells(const std::vector<TLevelRow>& rows,
                                                 const TValueColumns& columns = DefaultColumns());

}  // namespace dotacalc::rows

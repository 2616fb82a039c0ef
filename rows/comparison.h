// SPDX-License-Identifier: MIT
// Two builds side by side: each level's values in this build and in the
// other, with their exact difference, as a table for people and as CSV and
// JSON for programs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rows/level_rows.h"

namespace dotacalc::rows {

// One value at one level in both builds. A text is empty where that
// build's level failed before the value; the difference is this minus the
// other (DecimalDifference), empty where either text is.
struct TComparedValue {
  std::string level;     // the level's text, "11"
  std::string_view key;  // the value's CSV key, "move_speed"
  std::string thisText;
  std::string otherText;
  std::optional<std::string> difference;
};

// Pairs `thisRows` and `otherRows` (the same levels in the same order, with
// "." as separator, both of `columns`) value by value: one entry per
// column and level, 20 in CSV order by default. For
// Pudge at level 11 against Pudge with Yasha the move speed entry is
// {"11", "move_speed", "285", "314", "-29"}.
std::vector<TComparedValue> CompareRows(const std::vector<TLevelRow>& thisRows,
                                        const std::vector<TLevelRow>& otherRows,
                                        const TValueColumns& columns = DefaultColumns());

// A compared text or difference, written with "." as CompareRows gives
// it, with that "." written as `separator` instead: ("+0.84", ",") gives
// "+0,84"; a text without "." ("-37", "1E300") is left as it is.
std::string TextWithSeparator(std::string text, std::string_view separator);

// "level,value,this,other,difference" and a record per entry, empty
// fields where a value failed, each ended by CRLF as the rows' CSV:
// "11,move_speed,285,314,-29\r\n".
std::string ComparisonCsv(const std::vector<TComparedValue>& values);

// An aligned table under "等级  值  本方案  对比方案  差值", the value by its
// report heading and key ("移动速度 move_speed"), "." in the numbers
// written as `separator`; kMissingValueMarker for a failed value, nothing
// for its difference.
std::string ComparisonTable(const std::vector<TComparedValue>& values, std::string_view separator);

}  // namespace dotacalc::rows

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

#include "core/statistics.h"
#include "rows/level_rows.h"

namespace dotacalc::rows {

// The word every surface calls the build another is compared with.
inline constexpr std::string_view kBaselineWord = "基准";
// The word for the build being compared, the player's own.
inline constexpr std::string_view kThisBuildWord = "本方案";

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

// What a value's difference says of this build against the other, by the
// way its statistic is better (TStatistic::better): a shorter attack
// interval ("-0.05") is Better, a lower move speed ("-29") Worse, "0" Same;
// Unknown where a build failed before the value.
enum class TVerdict : uint8_t { Better, Worse, Same, Unknown };
TVerdict VerdictOf(const TComparedValue& value);

// The same for any difference (DecimalDifference's, or none) of a number
// that is better `better`: ("+3.5", Higher) is Better, ("+1", Lower) Worse.
TVerdict VerdictOf(const std::optional<std::string>& difference, TBetterWhen better);

// The verdict as the page's styles and screen readers name it: "better",
// "worse", "same", "" for Unknown.
std::string_view VerdictName(TVerdict verdict);

// A compared text or difference, written with "." as CompareRows gives
// it, with that "." written as `separator` instead: ("+0.84", ",") gives
// "+0,84"; a text without "." ("-37", "1E300") is left as it is.
std::string TextWithSeparator(std::string text, std::string_view separator);

// "level,value,this,other,difference" and a record per entry, empty
// fields where a value failed, each ended by CRLF as the rows' CSV:
// "11,move_speed,285,314,-29\r\n".
std::string ComparisonCsv(const std::vector<TComparedValue>& values);

// An aligned table under "等级  值  本方案  基准  差值", the value by its
// report heading and key ("移动速度 move_speed"), "." in the numbers
// written as `separator`; kMissingValueMarker for a failed value, nothing
// for its difference.
std::string ComparisonTable(const std::vector<TComparedValue>& values, std::string_view separator);

}  // namespace dotacalc::rows

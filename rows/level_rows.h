// SPDX-License-Identifier: MIT
// One calculation per level from one reading of the boxes, each level's
// values as a row of texts for the table, CSV and JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hero_inputs.h"
#include "core/report_values.h"
#include "rows/level_range.h"

namespace dotacalc::rows {

// The statistics a table, CSV, JSON or comparison shows, as its columns in
// order. Every writer takes them from the registry: by default the
// report's twenty values in line order, the statistics the registry marks
// byDefault.
using TValueColumns = std::vector<ReportValue>;

// The columns every format shows unless asked for more: level to
// magic_resist_pct.
const TValueColumns& DefaultColumns();

// The default columns and after them the statistics of the registry named
// by `keys` that are not among them, in registry order; nullopt when a key
// names no statistic. {"armor_total"} gives the twenty and armor_total.
std::optional<TValueColumns> ColumnsWith(const std::vector<std::string>& keys);

// One level's value texts, in the order of its columns. A level whose
// report ended in the two error lines is `failed`, and `values` holds only
// those its report wrote before the fault (the values up to the first it
// did not compute).
struct TLevelRow {
  std::vector<std::string> values;
  bool failed = false;
};

// The values record of one level's calculation.
struct TLevelValues {
  int32_t level = kMinLevel;
  TReportValues values;
};

// How the rows write the decimal separator of reals: as the report shows
// it (the table, read by people) or as "." (CSV and JSON, read by programs).
enum class TRowSeparator { AsReported, FullStop };

// Runs RunCalculation once for each level of `levels` on the one `reading`,
// with the same primary attribute and `separator`, asking each for the
// statistics of `columns` that no line shows, and returns each level's
// values record in level order. For the default texts, levels 1-3 and
// intelligence: three records of 20 values, the first Level "1".
std::vector<TLevelValues> CalculateLevelValues(const THeroInputReading& reading, TLevelRange levels,
                                               PrimaryAttribute primary, std::string_view separator,
                                               const TValueColumns& columns = DefaultColumns());

// The rows of those records, the texts as the reports show them or with "."
// in the separator's place. A level that faulted before its report named
// the level still gets its level, written as the report writes it: a row
// {"7"} that is `failed`.
std::vector<TLevelRow> RowsOfValues(const std::vector<TLevelValues>& levels,
                                    TRowSeparator separator,
                                    const TValueColumns& columns = DefaultColumns());

// Both in one: the rows of `levels` for one reading. For the default texts,
// levels 1-3, intelligence and ".": three complete rows, the first
// {"1", "15", "0", ...}.
std::vector<TLevelRow> CalculateLevelRows(const THeroInputReading& reading, TLevelRange levels,
                                          PrimaryAttribute primary, std::string_view separator,
                                          TRowSeparator rowSeparator,
                                          const TValueColumns& columns = DefaultColumns());

}  // namespace dotacalc::rows

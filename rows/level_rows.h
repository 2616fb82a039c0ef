// SPDX-License-Identifier: MIT
// One calculation per level from one reading of the boxes, each level's
// values as a row of texts for the table, CSV and JSON.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/hero_inputs.h"
#include "core/report_values.h"
#include "rows/level_range.h"

namespace dotacalc::rows {

// One level's value texts, in the order of kReportValueNames. A level whose
// report ended in the two error lines is `failed`, and `values` holds only
// those its report wrote before the fault.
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
// with the same primary attribute and `separator`, and returns each level's
// values record in level order. For the default texts, levels 1-3 and
// intelligence: three records of 20 values, the first Level "1".
std::vector<TLevelValues> CalculateLevelValues(const THeroInputReading& reading, TLevelRange levels,
                                               PrimaryAttribute primary,
                                               std::string_view separator);

// The rows of those records, the texts as the reports show them or with "."
// in the separator's place. A level that faulted before its report named
// the level still gets its level, written as the report writes it: a row
// {"7"} that is `failed`.
std::vector<TLevelRow> RowsOfValues(const std::vector<TLevelValues>& levels,
                                    TRowSeparator separator);

// Both in one: the rows of `levels` for one reading. For the default texts,
// levels 1-3, intelligence and ".": three complete rows, the first
// {"1", "15", "0", ...}.
std::vector<TLevelRow> CalculateLevelRows(const THeroInputReading& reading, TLevelRange levels,
                                          PrimaryAttribute primary, std::string_view separator,
                                          TRowSeparator rowSeparator);

}  // namespace dotacalc::rows

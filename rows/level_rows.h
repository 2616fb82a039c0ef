// SPDX-License-Identifier: MIT
// One calculation per level, each level's values as a row of texts for the
// table, CSV and JSON.
#pragma once

#include <string>
#include <vector>

#include "rows/level_range.h"
#include "core/hero_inputs.h"

namespace dotacalc::rows {

// One level's value texts, in the order of kReportValueNames. A level whose
// report ended in the two error lines is `failed`, and `values` holds only
// those its report wrote before the fault.
struct TLevelRow {
  std::vector<std::string> values;
  bool failed = false;
};

// How the rows write the decimal separator of reals: as the report shows
// it (the table, read by people) or as "." (CSV and JSON, read by programs).
enum class TRowSeparator { AsReported, FullStop };

// Runs RunCalculation once for each level of `levels` with the same texts
// and primary attribute, and returns the rows in level order, each taken
// from the calculation's values record. A level that faulted before its
// report named the level still gets its level, written as the report writes
// it. For the default texts, levels 1-3 and intelligence: three complete
// rows, the first {"1", "15", "0", ...}.
std::vector<TLevelRow> CalculateLevelRows(const THeroInputTexts& texts, TLevelRange levels,
                                          PrimaryAttribute primary, TRowSeparator separator);

}  // namespace dotacalc::rows

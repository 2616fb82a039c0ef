// One calculation per level, each taken apart into a row of values.
#pragma once

#include <vector>

#include "cli/level_range.h"
#include "cli/report_values.h"
#include "core/hero_inputs.h"

namespace dotacalc::cli {

// Runs RunCalculation once for each level of `levels` with the same texts
// and primary attribute, and returns the rows in level order. A level that
// faulted before its report named the level still gets its level, written
// as the report writes it. For the default texts, levels 1-3 and
// intelligence: three complete rows, the first {"1", "15", "0", ...}.
std::vector<TLevelRow> CalculateLevelRows(const THeroInputTexts& texts, TLevelRange levels,
                                          PrimaryAttribute primary);

}  // namespace dotacalc::cli

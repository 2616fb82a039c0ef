// The values of one level as its report wrote them: each value is the text
// of its report line with the line's fixed label and marks taken away, so
// the table, CSV and JSON show the report's own digits by construction.
#pragma once

#include <string>
#include <vector>

namespace dotacalc::cli {

// One level's values in the order of ReportColumns(). A level whose report
// ended in the two error lines is `failed`, and `values` holds only those of
// the report lines before the fault.
struct TLevelRow {
  std::vector<std::string> values;
  bool failed = false;
};

// Splits the lines one RunCalculation appended. The level 1 report of the
// default hero, {ReportSeparator, "1等级时英雄", "力量:15+0", ...}, gives
// {"1", "15", "0", "17", ...}, not failed; {ReportSeparator, ..., "护甲:1.38+0",
// ReportSeparator, ReportErrorMessage} gives the values up to "1.38", "0",
// failed. Throws std::logic_error for a line that is not of its shape.
TLevelRow ValuesOfReport(const std::vector<std::string>& lines);

}  // namespace dotacalc::cli

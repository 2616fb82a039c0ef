// The decimal separator inside the value texts of a report: whether it can
// be told apart from everything else a value or its line holds, and its
// replacement by "." for CSV and JSON.
#pragma once

#include <string>
#include <string_view>

#include "cli/report_values.h"

namespace dotacalc::cli {

// True when `separator` is a character a value text holds for another reason
// (a digit, "-", "E", a letter of "INF" or "NAN") or one of the marks
// between values ("+", "～", "%"): the values could then not be read back
// from their lines. SeparatorClashesWithReportMarks("+") is true; (",") false.
bool SeparatorClashesWithReportMarks(std::string_view separator);

// The row with `separator` in each value replaced by ".". A value holds the
// separator once at most, and nothing else in it can be mistaken for it.
// With separator ",", {"1,38", "0"} becomes {"1.38", "0"}.
TLevelRow WithFullStop(const TLevelRow& row, std::string_view separator);

}  // namespace dotacalc::cli

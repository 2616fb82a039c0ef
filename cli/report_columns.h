// Where each value of the statistics report stands in its line, and the
// names the table, CSV and JSON give it. Lines 2 to 15 of a report hold the
// twenty values; the fixed texts around them are the report's own.
#pragma once

#include <string_view>
#include <vector>

namespace dotacalc::cli {

// One value of the report as a column.
struct TReportColumn {
  std::string_view name;     // CSV header and JSON key, "bonus_str"
  std::string_view heading;  // the table's heading, from the report's labels, "额外力量"
};

// How one report line holds its values: a fixed label before the first,
// a fixed mark between each two, a fixed text after the last. The line
// "攻击力:44～56+0" has label "攻击力:", marks "～" and "+", no suffix.
struct TReportLineShape {
  std::string_view label;
  std::vector<std::string_view> marks;
  std::string_view suffix;
  std::vector<TReportColumn> columns;  // one more than marks
};

// The shapes of report lines 2 to 15, in the order of the report.
const std::vector<TReportLineShape>& ReportLineShapes();

// Every column in report order, "level" first and "magic_resist_pct" last.
const std::vector<TReportColumn>& ReportColumns();

}  // namespace dotacalc::cli

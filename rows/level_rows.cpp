// SPDX-License-Identifier: MIT
// The rows of a level range, one RunCalculation each: the values are never
// computed here, they are the texts the calculation's values record holds.
#include "rows/level_rows.h"

#include "core/int_text.h"
#include "core/report.h"

namespace dotacalc::rows {
namespace {

// The rows need the values alone; the lines go nowhere.
class TDiscardingSink : public TReportSink {
 public:
  void AddLine(std::string_view) override {}
};

TLevelRow RowOfValues(const TReportValues& record, TRowSeparator separator) {
  TLevelRow row;
  row.failed = record.failed;
  for (int i = 0; i < record.written; ++i) {
    const TReportValueText& value = record.values[static_cast<size_t>(i)];
    row.values.push_back(separator == TRowSeparator::FullStop ? value.WithSeparator(".")
                                                              : value.text);
  }
  return row;
}

}  // namespace

std::vector<TLevelRow> CalculateLevelRows(const THeroInputTexts& texts, TLevelRange levels,
                                          PrimaryAttribute primary, TRowSeparator separator) {
  std::vector<TLevelRow> rows;
  TDiscardingSink sink;
  TReportValues record;
  for (int32_t level = levels.first; level <= levels.last; ++level) {
    RunCalculation(texts, level, primary, sink, record);
    TLevelRow row = RowOfValues(record, separator);
    // A fault in the attributes comes before the line that names the level.
    if (row.values.empty()) row.values.push_back(IntText(level));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace dotacalc::rows

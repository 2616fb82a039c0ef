// SPDX-License-Identifier: MIT
// The rows of a level range, one RunCalculation each on one reading of the
// boxes: the values are never computed here, they are the texts the
// calculation's values record holds.
#include "rows/level_rows.h"

#include "core/decimal_separator.h"
#include "core/int_text.h"
#include "core/report.h"

namespace dotacalc::rows {
namespace {

// The rows need the values alone; the lines go nowhere.
class TDiscardingSink : public TReportSink {
 public:
  void AddLine(std::string_view) override {}
};

TLevelRow RowOfValues(const TLevelValues& level, TRowSeparator separator) {
  const TReportValues& record = level.values;
  TLevelRow row;
  row.failed = record.failed;
  for (int i = 0; i < record.written; ++i) {
    const TReportValueText& value = record.values[static_cast<size_t>(i)];
    row.values.push_back(separator == TRowSeparator::FullStop ? value.WithSeparator(kFullStop)
                                                              : value.text);
  }
  // A fault in the attributes comes before the line that names the level.
  if (row.values.empty()) row.values.push_back(IntText(level.level));
  return row;
}

}  // namespace

std::vector<TLevelValues> CalculateLevelValues(const THeroInputReading& reading, TLevelRange levels,
                                               PrimaryAttribute primary,
                                               std::string_view separator) {
  std::vector<TLevelValues> records(static_cast<size_t>(levels.last - levels.first + 1));
  TDiscardingSink sink;
  int32_t level = levels.first;
  for (TLevelValues& record : records) {
    record.level = level;
    RunCalculation(reading, level, primary, separator, sink, record.values);
    ++level;
  }
  return records;
}

std::vector<TLevelRow> RowsOfValues(const std::vector<TLevelValues>& levels,
                                    TRowSeparator separator) {
  std::vector<TLevelRow> rows;
  rows.reserve(levels.size());
  for (const TLevelValues& level : levels) rows.push_back(RowOfValues(level, separator));
  return rows;
}

std::vector<TLevelRow> CalculateLevelRows(const THeroInputReading& reading, TLevelRange levels,
                                          PrimaryAttribute primary, std::string_view separator,
                                          TRowSeparator rowSeparator) {
  return RowsOfValues(CalculateLevelValues(reading, levels, primary, separator), rowSeparator);
}

}  // namespace dotacalc::rows

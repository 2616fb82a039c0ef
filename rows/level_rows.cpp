// SPDX-License-Identifier: MIT
// The rows of a level range, one RunCalculation each on one reading of the
// boxes: the values are never computed here, they are the texts the
// calculation's values record holds.
#include "rows/level_rows.h"

#include "core/decimal_separator.h"
#include "core/int_text.h"
#include "core/report.h"
#include "core/statistics.h"

namespace dotacalc::rows {
namespace {

// The rows need the values alone; the lines go nowhere.
class TDiscardingSink : public TReportSink {
 public:
  // Every line is dropped; the rows read only the values record that RunCalculation fills.
  void AddLine(std::string_view) override {}
};

TLevelRow RowOfValues(const TLevelValues& level, TRowSeparator separator,
                      const TValueColumns& columns) {
  const TReportValues& record = level.values;
  TLevelRow row;
  row.failed = record.failed;
  for (const ReportValue column : columns) {
    // Break, not skip: after the first value the record lacks, nothing more is copied, so a failed
    // level keeps only what came before its fault.
    if (!record.Has(column)) break;
    const TReportValueText& value = record.Slot(column);
    row.values.push_back(separator == TRowSeparator::FullStop ? value.WithSeparator(kFullStop)
                                                              : value.text);
  }
  // A fault in the attributes comes before the line that names the level.
  if (row.values.empty()) row.values.push_back(IntText(level.level));
  return row;
}

}  // namespace

const TValueColumns& DefaultColumns() {
  // Built once, on the first call, in registry order.
  static const TValueColumns columns = [] {
    TValueColumns all;
    for (const TStatistic& statistic : kStatistics) {
      if (statistic.byDefault) all.push_back(statistic.value);
    }
    return all;
  }();
  return columns;
}

std::optional<TValueColumns> ColumnsWith(const std::vector<std::string>& keys) {
  // Indexed by each statistic's value as an integer, so this relies on every value being below
  // kStatistics.size().
  std::vector<bool> wanted(kStatistics.size(), false);
  for (const std::string& key : keys) {
    const TStatistic* statistic = StatisticOfKey(key);
    // One unknown key refuses the whole list.
    if (statistic == nullptr) return std::nullopt;
    wanted[static_cast<size_t>(statistic->value)] = true;
  }
  TValueColumns columns = DefaultColumns();
  for (const TStatistic& statistic : kStatistics) {
    // Keys naming default statistics add nothing, since those columns are already in place.
    // Repeated keys add their column once. No keys give the default columns alone.
    if (!statistic.byDefault && wanted[static_cast<size_t>(statistic.value)]) {
      columns.push_back(statistic.value);
    }
  }
  return columns;
}

std::vector<TLevelValues> CalculateLevelValues(const THeroInputReading& reading, TLevelRange levels,
                                               PrimaryAttribute primary, std::string_view separator,
                                               const TValueColumns& columns) {
  // One record per level: levels 1 to 3 give 3. This relies on first <= last, as TLevelRange
  // requires.
  std::vector<TLevelValues> records(static_cast<size_t>(levels.last - levels.first + 1));
  TDiscardingSink sink;
  int32_t level = levels.first;
  for (TLevelValues& record : records) {
    record.level = level;
    for (const ReportValue column : columns) {
      if (Statistic(column).line == 0) record.values.Ask(column);
    }
    // Each level runs alone on the same reading; no record depends on the one before.
    RunCalculation(reading, level, primary, separator, sink, record.values);
    ++level;
  }
  return records;
}

std::vector<TLevelRow> RowsOfValues(const std::vector<TLevelValues>& levels,
                                    TRowSeparator separator, const TValueColumns& columns) {
  std::vector<TLevelRow> rows;
  rows.reserve(levels.size());
  for (const TLevelValues& level : levels) rows.push_back(RowOfValues(level, separator, columns));
  return rows;
}

std::vector<TLevelRow> CalculateLevelRows(const THeroInputReading& reading, TLevelRange levels,
                                          PrimaryAttribute primary, std::string_view separator,
                                          TRowSeparator rowSeparator,
                                          const TValueColumns& columns) {
  // The values are computed with the report's separator. rowSeparator only decides whether the
  // rows rewrite it to ".".
  return RowsOfValues(CalculateLevelValues(reading, levels, primary, separator, columns),
                      rowSeparator, columns);
}

}  // namespace dotacalc::rows

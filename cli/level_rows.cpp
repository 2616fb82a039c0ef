// The rows of a level range, one RunCalculation each: the values are never
// computed here, only read back from the report lines.
#include "cli/level_rows.h"

#include "cli/line_collector.h"
#include "core/int_text.h"
#include "core/report.h"

namespace dotacalc::cli {

std::vector<TLevelRow> CalculateLevelRows(const THeroInputTexts& texts, TLevelRange levels,
                                          PrimaryAttribute primary) {
  std::vector<TLevelRow> rows;
  for (int32_t level = levels.first; level <= levels.last; ++level) {
    TLineCollector collector;
    RunCalculation(texts, level, primary, collector);
    TLevelRow row = ValuesOfReport(collector.Lines());
    // A fault in the attributes comes before the line that names the level.
    if (row.values.empty()) row.values.push_back(IntText(level));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace dotacalc::cli

// SPDX-License-Identifier: MIT
// Pairing two builds' rows and writing them as a table and as CSV; every
// difference comes from the printed texts by exact decimal subtraction.
#include "rows/comparison.h"

#include <algorithm>

#include "core/exact_decimal.h"
#include "core/statistics.h"
#include "core/utf8.h"
#include "rows/csv_output.h"
#include "rows/table_output.h"

namespace dotacalc::rows {
namespace {

// An empty text stands for a column the row does not reach, which is how a level that failed
// before the value is seen; CompareRows then leaves that entry's difference empty.
std::string ValueText(const TLevelRow& row, size_t column) {
  return column < row.values.size() ? row.values[column] : std::string();
}

using TCells = std::vector<std::string>;

// Builds the five table cells: level, heading with key, this, other and difference. An empty text
// shows kMissingValueMarker, and an absent difference shows as an empty cell.
TCells TableRow(const TComparedValue& value, std::string_view separator) {
  const auto shown = [separator](const std::string& text) {
    return text.empty() ? std::string(kMissingValueMarker) : TextWithSeparator(text, separator);
  };
  const TStatistic* name = StatisticOfKey(value.key);
  return {value.level, std::string(name->heading) + " " + std::string(value.key),
          shown(value.thisText), shown(value.otherText),
          value.difference ? TextWithSeparator(*value.difference, separator) : ""};
}

}  // namespace

// Looks up whether the value's statistic is better higher or lower, then decides by the
// two-argument form.
TVerdict VerdictOf(const TComparedValue& value) {
  return VerdictOf(value.difference, StatisticOfKey(value.key)->better);
}

// Only the first character is read. DecimalDifference signs every nonzero result and writes zero
// as "0" alone, so an unsigned text means Same. ("-0.05", Lower) gives higher false, which equals
// (Lower == Higher), so the result is Better.
TVerdict VerdictOf(const std::optional<std::string>& difference, TBetterWhen better) {
  if (!difference || difference->empty()) return TVerdict::Unknown;
  const char sign = difference->front();
  if (sign != '+' && sign != '-') return TVerdict::Same;
  const bool higher = sign == '+';
  return higher == (better == TBetterWhen::Higher) ? TVerdict::Better : TVerdict::Worse;
}

std::string_view VerdictName(TVerdict verdict) {
  // Unknown leaves the switch and falls through to the empty name below.
  switch (verdict) {
    case TVerdict::Better:
      return "better";
    case TVerdict::Worse:
      return "worse";
    case TVerdict::Same:
      return "same";
    case TVerdict::Unknown:
      break;
  }
  return "";
}

// Only the first "." is replaced, since a number text holds at most one; "1E300" is returned
// unchanged.
std::string TextWithSeparator(std::string text, std::string_view separator) {
  if (const size_t dot = text.find('.'); dot != std::string::npos) {
    text.replace(dot, 1, separator);
  }
  return text;
}

std::vector<TComparedValue> CompareRows(const std::vector<TLevelRow>& thisRows,
                                        const std::vector<TLevelRow>& otherRows,
                                        const TValueColumns& columns) {
  std::vector<TComparedValue> compared;
  // Levels past the end of the shorter list are dropped rather than paired with nothing.
  const size_t levels = std::min(thisRows.size(), otherRows.size());
  for (size_t i = 0; i < levels; ++i) {
    for (size_t column = 0; column < columns.size(); ++column) {
      // The level is taken from this build's row, its first value; the other row's texts are read
      // by the same column index.
      TComparedValue value{thisRows[i].values.front(),
                           Statistic(columns[column]).key,
                           ValueText(thisRows[i], column),
                           ValueText(otherRows[i], column),
                           {}};
      // A difference is tried only when both texts are present. It can still stay empty when
      // either text is not a number DecimalDifference reads.
      if (!value.thisText.empty() && !value.otherText.empty()) {
        value.difference = DecimalDifference(value.thisText, value.otherText);
      }
      compared.push_back(std::move(value));
    }
  }
  return compared;
}

std::string ComparisonCsv(const std::vector<TComparedValue>& values) {
  std::string text = CsvRecord({"level", "value", "this", "other", "difference"});
  for (const TComparedValue& value : values) {
    text += CsvRecord({value.level, std::string(value.key), value.thisText, value.otherText,
                       value.difference.value_or("")});
  }
  return text;
}

// Two passes over all lines, header included: the first finds each column's widest cell by
// DisplayWidth, which counts a CJK character as two columns, and the second pads every cell to
// that width.
std::string ComparisonTable(const std::vector<TComparedValue>& values, std::string_view separator) {
  std::vector<TCells> lines = {
      {"等级", "值", std::string(kThisBuildWord), std::string(kBaselineWord), "差值"}};
  for (const TComparedValue& value : values) lines.push_back(TableRow(value, separator));
  std::vector<size_t> widths(lines.front().size(), 0);
  for (const TCells& cells : lines) {
    for (size_t i = 0; i < cells.size(); ++i)
      widths[i] = std::max(widths[i], DisplayWidth(cells[i]));
  }
  std::string text;
  for (const TCells& cells : lines) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) line += "  ";
      // The padding is never negative, because each width is the maximum over every line in its
      // column.
      const std::string padding(widths[i] - DisplayWidth(cells[i]), ' ');
      // Every column other than the names is right-aligned, so that the numbers line up by their
      // last digit.
      line += i == 1 ? cells[i] + padding : padding + cells[i];  // the names left-aligned
    }
    // Trailing spaces are cut, so a row whose difference is empty ends at its "other" value.
    text += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
  }
  return text;
}

}  // namespace dotacalc::rows

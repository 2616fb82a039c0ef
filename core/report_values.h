// SPDX-License-Identifier: MIT
// The values of one report as the texts its lines show and the numbers
// behind them, handed out beside the lines, so that a table, CSV, JSON or a
// chart takes each value from the calculation itself instead of taking the
// lines apart again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "extended.h"
#include "statistics.h"

namespace dotacalc {

// How programs and people name a value. `key` is the English name that CSV
// headers and JSON keys use, "bonus_str"; `heading` is a column heading made
// of the report's own label, "额外力量"; `line` is the report line (2 to 15).
struct ReportValueName {
  ReportValue value;
  std::string_view key;
  std::string_view heading;
  int line;
};

// The names of the report's values, in report order (index i names
// ReportValue i), as the registry declares them.
inline constexpr std::array<ReportValueName, kReportValueCount> kReportValueNames = [] {
  std::array<ReportValueName, kReportValueCount> names{};
  for (size_t i = 0; i < names.size(); ++i) {
    const TStatistic& statistic = kStatistics[i];
    names[i] = {statistic.value, statistic.key, statistic.heading, statistic.line};
  }
  return names;
}();

// The names of the report's value whose key is `key`, or null when no value
// of the report has it (StatisticOfKey finds every statistic):
// "move_speed" gives {ReportValue::MoveSpeed, "move_speed", "移动速度", 12}.
const ReportValueName* ReportValueNameOfKey(std::string_view key);

// The number behind a value's text, as the calculation held it: an
// integer, or an extended real (a double widened exactly). {Integer, 435}
// for the default hero's hit points at level 1; {Real, 0, 1.38 as a double}
// for its armour.
struct TReportNumber {
  TStatisticKind kind = TStatisticKind::Integer;
  int64_t integer = 0;
  Extended real;
};

// The text of one value exactly as its line shows it, where the decimal
// separator stands in it, the number it was written from, and whether the
// calculation computed it at all.
struct TReportValueText {
  std::string text;                        // "1,38" under the separator ","
  size_t separatorAt = std::string::npos;  // 1 there; npos for "15" or "1E15"
  size_t separatorSize = 0;                // the separator's bytes in `text`
  TReportNumber number;                    // the number `text` was written from
  bool computed = false;                   // false: text empty, number meaningless

  // The same digits with `separator` in the separator's place; the text
  // unchanged when it has none. {"1,38", 1, 1}.WithSeparator(".") is "1.38",
  // whatever the separator was, even "5" or "E".
  std::string WithSeparator(std::string_view separator) const;
};

// The values of one calculation. RunCalculation fills it as it appends the
// lines: when a line has been appended, its values are in the record. A
// report that stopped at a fault holds the values of the lines before it.
// A statistic that no line shows is computed after the report, when the
// record asks for it.
struct TReportValues {
  std::array<TReportValueText, kStatisticCount> values;
  // How many values were computed: 20 for a full report; 0 when the inputs
  // did not convert or an attribute faulted (the report wrote no line 2);
  // 14 when the total armour overflowed (lines 2 to 9 written); one more
  // for each statistic asked for beyond the lines. Which ones: Has.
  int written = 0;
  // True when the report ended in the two error lines.
  bool failed = false;
  // The statistics no line shows that the calculation computes too (after
  // a report without a fault), one bit per ReportValue; kept when the
  // record is emptied for a calculation.
  uint32_t asked = 0;

  // Whether the calculation computed `value`.
  bool Has(ReportValue value) const { return Slot(value).computed; }
  // Asks for a statistic beyond the lines: Ask(ReportValue::ArmorTotal).
  void Ask(ReportValue value) { asked |= Bit(value); }
  bool Asked(ReportValue value) const { return (asked & Bit(value)) != 0; }
  // The text of a written value; Text(ReportValue::Hp) is "435" for the
  // default hero at level 1.
  const std::string& Text(ReportValue value) const { return Slot(value).text; }
  // Its number: Number(ReportValue::Hp).integer is 435 there.
  const TReportNumber& Number(ReportValue value) const { return Slot(value).number; }
  const TReportValueText& Slot(ReportValue value) const {
    return values[static_cast<size_t>(value)];
  }

 private:
  static uint32_t Bit(ReportValue value) { return uint32_t{1} << static_cast<int>(value); }
  static_assert(kStatisticCount <= 32, "one bit per statistic");
};

}  // namespace dotacalc

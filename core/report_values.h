// SPDX-License-Identifier: MIT
// The values of one report as the texts its lines show, handed out beside
// the lines, so that a table, CSV, JSON or a chart takes each value from the
// calculation itself instead of taking the lines apart again.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace dotacalc {

// Every number a report shows, in the order its lines show them: line 2
// holds Level, line 3 StrAtLevel and BonusStr, ..., line 15 MagicResistPct.
enum class ReportValue : int {
  Level,
  StrAtLevel,
  BonusStr,
  AgiAtLevel,
  BonusAgi,
  IntAtLevel,
  BonusInt,
  DamageMin,
  DamageMax,
  DamageBonus,
  Hp,
  Mp,
  ArmorBase,
  ArmorBonus,
  ArmorReductionPct,
  AttackInterval,
  MoveSpeed,
  HpRegen,
  MpRegen,
  MagicResistPct,
};

inline constexpr int kReportValueCount = 20;

// How programs and people name a value. `key` is the English name that CSV
// headers and JSON keys use, "bonus_str"; `heading` is a column heading made
// of the report's own label, "额外力量"; `line` is the report line (2 to 15).
struct ReportValueName {
  ReportValue value;
  std::string_view key;
  std::string_view heading;
  int line;
};

// The names of all values, in report order (index i names ReportValue i).
extern const std::array<ReportValueName, kReportValueCount> kReportValueNames;

// The names of the value whose key is `key`, or null when no value has it:
// "move_speed" gives {ReportValue::MoveSpeed, "move_speed", "移动速度", 12}.
const ReportValueName* ReportValueNameOfKey(std::string_view key);

// The text of one value exactly as its line shows it, and where the decimal
// separator stands in it.
struct TReportValueText {
  std::string text;                        // "1,38" under the separator ","
  size_t separatorAt = std::string::npos;  // 1 there; npos for "15" or "1E15"
  size_t separatorSize = 0;                // the separator's bytes in `text`

  // The same digits with `separator` in the separator's place; the text
  // unchanged when it has none. {"1,38", 1, 1}.WithSeparator(".") is "1.38",
  // whatever the separator was, even "5" or "E".
  std::string WithSeparator(std::string_view separator) const;
};

// The values of one calculation. RunCalculation fills it as it appends the
// lines: when a line has been appended, its values are in the record. A
// report that stopped at a fault holds the values of the lines before it.
struct TReportValues {
  std::array<TReportValueText, kReportValueCount> values;
  // The values written, in report order: values[0] to values[written - 1]
  // hold texts, the rest are empty. 20 for a full report; 0 when the inputs
  // did not convert or an attribute faulted (the report wrote no line 2);
  // 14 when the total armour overflowed (lines 2 to 9 written).
  int written = 0;
  // True when the report ended in the two error lines.
  bool failed = false;

  bool Has(ReportValue value) const { return static_cast<int>(value) < written; }
  // The text of a written value; Text(ReportValue::Hp) is "435" for the
  // default hero at level 1.
  const std::string& Text(ReportValue value) const { return Slot(value).text; }
  const TReportValueText& Slot(ReportValue value) const {
    return values[static_cast<size_t>(value)];
  }
};

}  // namespace dotacalc

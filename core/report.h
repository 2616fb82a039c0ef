// SPDX-License-Identifier: MIT
// The statistics report: from the input texts of one calculation to the
// fifteen lines the player reads, or the two error lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "explanation.h"
#include "extended.h"
#include "hero_inputs.h"
#include "report_values.h"

namespace dotacalc {

// Where a calculation writes: one line at a time, at the end. `line` is
// valid only during the call (the calculation builds every line in one
// buffer it reuses): a sink that keeps the text copies it.
class TReportSink {
 public:
  virtual ~TReportSink() = default;
  virtual void AddLine(std::string_view line) = 0;
};

// The line that opens every report, every error report and the About text.
inline constexpr std::string_view ReportSeparator = "-------------------------------";

// The line that follows ReportSeparator when a calculation fails.
inline constexpr std::string_view ReportErrorMessage = "出错，请检查输入数值";

// The statistics derived from one THeroInputs, filled in as the report goes.
struct THeroStats {
  int32_t StrAtLevel = 0;
  int32_t AgiAtLevel = 0;
  int32_t IntAtLevel = 0;
  int32_t DamageMin = 0;
  int32_t DamageMax = 0;
  int64_t DamageBonus = 0;
  int32_t Hp = 0;
  int32_t Mp = 0;
  double ArmorBase = 0;
  Extended ArmorBonus;
  double ArmorTotal = 0;
  Extended ArmorReductionPct;
  Extended AttackInterval;
  int64_t MoveSpeed = 0;
  Extended HpRegen;
  Extended MpRegen;
  double MagicResisted = 0;  // the fraction of magic damage resisted
  Extended MagicResistPct;
};

// Computes the statistics of the boxes `reading` holds at `level` with
// `primary` and appends the fifteen report lines to `sink`, reals written
// with `separator` (one character's UTF-8). When the reading failed, or the
// arithmetic faults (a floating-point fault), it stops, appends
// ReportSeparator and ReportErrorMessage, restores the floating-point
// environment and returns; lines already appended stay. Only a failure of
// the sink while it takes those two error lines leaves the function. One
// reading serves every level: the boxes are converted once.
void RunCalculation(const THeroInputReading& reading, int32_t level, PrimaryAttribute primary,
                    std::string_view separator, TReportSink& sink);

// The same calculation, the same lines in the same order, and besides them
// the text and the number of each value the report shows, in `values`
// (emptied first, what it asks for kept): when a line has been appended its
// values are there, so after a fault the record holds exactly the values of
// the lines before it and says `failed`. After a report without a fault the
// statistics no line shows that `values` asks for are computed too, each
// left out alone if it faults. For the default hero at level 1 with ".",
// values.Text(ReportValue::ArmorBase) is "1.38" and values.written is 20;
// with an attack-speed divisor of zero it is 15; asked for ArmorTotal,
// values.Text(ReportValue::ArmorTotal) is "1.38" and values.written 21.
void RunCalculation(const THeroInputReading& reading, int32_t level, PrimaryAttribute primary,
                    std::string_view separator, TReportSink& sink, TReportValues& values);

// The same calculation, lines and values, explained: `explanation` (emptied
// first) receives the steps of every value written, recorded by the very
// operations that compute the report, each value's last step its text in
// the line. When the report stops at a fault, the values before it are
// explained and explanation.fault names the fault and, for a fault of the
// arithmetic, the value and the step it stopped. The lines and the values
// are those of the calls above, byte for byte. For the default hero at
// level 6, explanation.Steps(ReportValue::AgiAtLevel) is 6 - 1 = 5,
// 5 x 1.39999999999999991118 = 6.99999999999999955591, + 17 =
// 23.9999999999999995559, truncated to 23, low 32 bits 23, text "23".
// The calls without a TExplanation record nothing and pay nothing for it:
// their recorder is compiled out.
void RunCalculation(const THeroInputReading& reading, int32_t level, PrimaryAttribute primary,
                    std::string_view separator, TReportSink& sink, TReportValues& values,
                    TExplanation& explanation);

// One calculation from the texts: ReadHeroInputs(texts, separator), then the
// report of that reading, as the window's "开始计算" asks for it. Any failure
// while reading, std::bad_alloc included, ends in the two error lines.
void RunCalculation(const THeroInputTexts& texts, int32_t level, PrimaryAttribute primary,
                    std::string_view separator, TReportSink& sink);
void RunCalculation(const THeroInputTexts& texts, int32_t level, PrimaryAttribute primary,
                    std::string_view separator, TReportSink& sink, TReportValues& values);
void RunCalculation(const THeroInputTexts& texts, int32_t level, PrimaryAttribute primary,
                    std::string_view separator, TReportSink& sink, TReportValues& values,
                    TExplanation& explanation);

}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// RunCalculation: the statistics of one hero at one level, line by line.
//
// Every real operation is its own expression, in extended, in the order the
// statistics are defined; integer sums and products wrap at 32 bits. A value
// held as a double is rounded where it is stored and only there.
//
// Each operation is one step helper (Add, Mul32, Truncate, ...) that computes
// it and, when the calculation is explained, records it with its operands
// under a name: the explanation is the record of these very operations. The
// helpers are templates over the recorder; with NoSteps the recording is
// not compiled at all.
//
// Every statistic of the registry (core/statistics.h) has its formula,
// TFormula<value>, made of those helpers: the formulas are in
// core/report_formulas.h, the helpers in core/report_steps.h and the
// explanation's names in core/report_names.h, three headers this file alone
// includes. Here the lines are one layout over the registry, each value
// written in the form the registry gives it. One list, kReportOrder, says
// what is computed and written in turn, checked when compiled; the
// statistics no line shows come last, when the values record asks for them.
#include "report.h"

#include <array>
#include <exception>
#include <utility>

#include "double_store.h"
#include "failures.h"
#include "float_text.h"
#include "fp_environment.h"
#include "int_text.h"
#include "line_buffer.h"
#include "real_to_int.h"
#include "report_formulas.h"
#include "report_names.h"
#include "report_steps.h"
#include "statistics.h"
#include "statistics_constants.h"
#include "step_recorder.h"
#include "wrapping_int.h"

namespace dotacalc {
namespace {

// ---------------------------------------------------------------------------
// The lines: one layout over the registry. Each line is a label, the
// statistics it shows with what stands between them, and a tail; each
// statistic is written as the registry says it is shown.

struct TLineLayout {
  std::string_view label;
  std::array<ReportValue, 3> values;
  int count;
  std::array<std::string_view, 2> joiners;  // between values 1 and 2, 2 and 3
  std::string_view tail;
};

// Lines 2 to 15 (kReportLines[0] is line 2); line 1 is ReportSeparator.
constexpr std::array<TLineLayout, 14> kReportLines = {{
    {"", {V::Level}, 1, {}, "等级时英雄"},
    {"力量:", {V::StrAtLevel, V::BonusStr}, 2, {"+"}, ""},
    {"敏捷:", {V::AgiAtLevel, V::BonusAgi}, 2, {"+"}, ""},
    {"智力:", {V::IntAtLevel, V::BonusInt}, 2, {"+"}, ""},
    {"攻击力:", {V::DamageMin, V::DamageMax, V::DamageBonus}, 3, {"～", "+"}, ""},
    {"Hp:", {V::Hp}, 1, {}, ""},
    {"Mp:", {V::Mp}, 1, {}, ""},
    {"护甲:", {V::ArmorBase, V::ArmorBonus}, 2, {"+"}, ""},
    {"护甲减少伤害:", {V::ArmorReductionPct}, 1, {}, "%"},
    {"攻击速度:", {V::AttackInterval}, 1, {}, ""},
    {"移动速度:", {V::MoveSpeed}, 1, {}, ""},
    {"生命回复速度:", {V::HpRegen}, 1, {}, ""},
    {"魔法回复速度:", {V::MpRegen}, 1, {}, ""},
    {"魔法抗性:", {V::MagicResistPct}, 1, {}, "%"},
}};

// Each value of the report stands on the line the registry gives it, once,
// and the lines show them in registry order.
constexpr bool LayoutMatchesRegistry() {
  int next = 0;
  for (size_t at = 0; at < kReportLines.size(); ++at) {
    const TLineLayout& line = kReportLines[at];
    for (int i = 0; i < line.count; ++i) {
      const ReportValue value = line.values[static_cast<size_t>(i)];
      if (static_cast<int>(value) != next++) return false;
      if (Statistic(value).line != static_cast<int>(at) + 2) return false;
    }
  }
  return next == kReportValueCount;
}
static_assert(LayoutMatchesRegistry(), "the report's layout and the registry disagree");

template <ReportValue value>
[[gnu::always_inline]] inline TReportNumber NumberOf(const THeroInputs& in, const THeroStats& st) {
  static_assert(Statistic(value).line != 0, "a report value");
  return TFormula<value>::Number(in, st);
}

// Appends the text of `number` in `form` to `out` with `separator`; returns
// the offset in `out` at which the separator was written,
// std::string::npos when the text holds none.
[[gnu::always_inline]] inline size_t AppendValue(LineBuffer& out, TStatisticForm form,
                                                 const TReportNumber& number,
                                                 std::string_view separator) {
  switch (form) {
    case TStatisticForm::Integer:
      AppendIntText(out, number.integer);
      return std::string::npos;
    case TStatisticForm::General:
      return AppendGeneralFloatText(out, number.real, separator);
    case TStatisticForm::Fixed1:
      return AppendFixedFloatText(out, number.real, 1, 2, separator);
    case TStatisticForm::Fixed2:
      return AppendFixedFloatText(out, number.real, 2, 2, separator);
  }
  return std::string::npos;
}

// The name of the text step of a form: kFixed1Text for the armour
// reduction, written with one decimal.
const N& TextStepName(TStatisticForm form) {
  switch (form) {
    case TStatisticForm::Integer:
      return kIntegerText;
    case TStatisticForm::General:
      return kGeneralText;
    case TStatisticForm::Fixed1:
      return kFixed1Text;
    case TStatisticForm::Fixed2:
      break;
  }
  return kFixed2Text;
}

// The number a value writes, as the operand of its text step, named after
// the value: {agi: 23} for agility at level 6; a real held as a double (the
// armour base) is of kind Double.
TExplainedOperand TextOperand(const TStatistic& statistic, const TReportNumber& number) {
  const N* name = &ValueName(statistic.value);
  if (number.kind == TStatisticKind::Integer) return {name, IntegerNumber(number.integer)};
  const TNumberKind kind = statistic.heldAsDouble ? TNumberKind::Double : TNumberKind::Extended;
  return {name, {kind, 0, number.real}};
}

// Empties the record, keeping the buffers of its texts for this report and
// what it asks for.
void Empty(TReportValues& values) {
  for (TReportValueText& slot : values.values) {
    slot.text.clear();
    slot.separatorAt = std::string::npos;
    slot.separatorSize = 0;
    slot.computed = false;
  }
  values.written = 0;
  values.failed = false;
}

// Appends the lines and, when a record is asked for, records their values.
// A value's text is written into the line and copied from there into the
// record, so the two cannot differ; a value counts as computed only once
// the sink has taken its line. Every line is built in one buffer kept for
// the whole report, with the one separator the report was given. With a
// recorder, each value's text is its last step, taken from the line in the
// same way.
template <typename Steps>
class TReportWriter {
 public:
  // `values` may be null: the lines alone are wanted.
  TReportWriter(TReportSink& sink, TReportValues* values, std::string_view separator, Steps& steps)
      : sink_(sink), values_(values), separator_(separator), steps_(steps) {}

  // Line `at` of the layout (0 for line 2), its numbers from `in` and `st`.
  template <size_t at>
  [[gnu::always_inline]] void Line(const THeroInputs& in, const THeroStats& st) {
    constexpr const TLineLayout& layout = kReportLines[at];
    Start(layout.label);
    Parts<at, 0>(in, st);
    if constexpr (!layout.tail.empty()) line_.append(layout.tail);
    sink_.AddLine(line_.view());
    if (values_ == nullptr) return;
    for (int i = 0; i < layout.count; ++i) {
      values_->values[static_cast<size_t>(layout.values[static_cast<size_t>(i)])].computed = true;
    }
    values_->written += layout.count;
  }

  // A statistic no line shows: its text and number into the record alone.
  void Value(ReportValue value, const TReportNumber& number) {
    line_.clear();
    Put(value, number);
    values_->values[static_cast<size_t>(value)].computed = true;
    ++values_->written;
  }

  void Separator() { sink_.AddLine(ReportSeparator); }

  void ErrorMessage() { sink_.AddLine(ReportErrorMessage); }

 private:
  // The line emptied and begun with `text`.
  [[gnu::always_inline]] void Start(std::string_view text) {
    line_.clear();
    line_.append(text);
  }

  // The values of line `at` from the `i`th on, each after its joiner.
  template <size_t at, size_t i>
  [[gnu::always_inline]] void Parts(const THeroInputs& in, const THeroStats& st) {
    constexpr const TLineLayout& layout = kReportLines[at];
    if constexpr (i < static_cast<size_t>(layout.count)) {
      if constexpr (i > 0) line_.append(layout.joiners[i - 1]);
      constexpr ReportValue value = layout.values[i];
      Put(value, NumberOf<value>(in, st));
      Parts<at, i + 1>(in, st);
    }
  }

  // Appends the value's text to the line and, with a record, copies it and
  // its number there (its slot was emptied when the report began, so the
  // text is appended: an assignment would first check whether the text
  // lies in the slot).
  [[gnu::always_inline]] void Put(ReportValue value, const TReportNumber& number) {
    const TStatistic& statistic = Statistic(value);
    const size_t start = line_.size();
    const size_t separatorAt = AppendValue(line_, statistic.form, number, separator_);
    const std::string_view shown(line_.view().data() + start, line_.size() - start);
    if constexpr (Steps::kRecords) {
      steps_.Text(value, TextStepName(statistic.form), TextOperand(statistic, number), shown);
    }
    if (values_ == nullptr) return;
    TReportValueText& slot = values_->values[static_cast<size_t>(value)];
    slot.text.append(shown);
    slot.number = number;
    if (separatorAt != std::string::npos) {
      slot.separatorAt = separatorAt - start;
      slot.separatorSize = separator_.size();
    }
  }

  TReportSink& sink_;
  TReportValues* values_;
  std::string_view separator_;
  Steps& steps_;
  LineBuffer line_;
};

// Tells the recorder which values the next steps belong to; nothing
// without one.
template <typename Steps>
void StepsFor(Steps& steps, ReportValue value) {
  if constexpr (Steps::kRecords) steps.For(value);
}

// ---------------------------------------------------------------------------
// The order of the report: what is computed and what is written, stage by
// stage. A fault stops it where it is, so the lines written before a fault
// are those of the stages before it. The statistics no line shows come last,
// each when asked for.

enum class TStageKind : uint8_t {
  Begin,      // the part of a formula computed before the first line
  Compute,    // a formula
  Separator,  // line 1
  Line,       // a line of the layout, 2 to 15
  Asked,      // the statistics no line shows that the record asks for
};

struct TStage {
  TStageKind kind;
  ReportValue value;  // of Begin and Compute
  int line;           // of Line
};

// The stages of the list: Begin(V::MagicResistPct) begins the magic
// resistance's fraction, Compute(V::Hp) computes the hit points, Write(7)
// writes line 7 ("Hp:435").
constexpr TStage Begin(ReportValue value) { return {TStageKind::Begin, value, 0}; }
constexpr TStage Compute(ReportValue value) { return {TStageKind::Compute, value, 0}; }
constexpr TStage Write(int line) { return {TStageKind::Line, V::Level, line}; }
constexpr TStage kSeparatorStage{TStageKind::Separator, V::Level, 1};
constexpr TStage kAskedStage{TStageKind::Asked, V::Level, 0};

// The attributes, the damage range, the armour and the magic resistance's
// fraction are computed before the first line; each other statistic just
// before the line that shows it.
constexpr std::array kReportOrder = {
    Compute(V::StrAtLevel),
    Compute(V::AgiAtLevel),
    Compute(V::IntAtLevel),
    Compute(V::DamageMin),
    Compute(V::DamageMax),
    Compute(V::ArmorBase),
    Begin(V::MagicResistPct),
    kSeparatorStage,
    Write(2),
    Write(3),
    Write(4),
    Write(5),
    Compute(V::DamageBonus),
    Write(6),
    Compute(V::Hp),
    Compute(V::Mp),
    Write(7),
    Write(8),
    Compute(V::ArmorBonus),
    Write(9),
    Compute(V::ArmorReductionPct),
    Write(10),
    Compute(V::AttackInterval),
    Write(11),
    Compute(V::MoveSpeed),
    Write(12),
    Compute(V::HpRegen),
    Write(13),
    Compute(V::MpRegen),
    Write(14),
    Compute(V::MagicResistPct),
    Write(15),
    kAskedStage,
};

// The order is whole: the separator first of the lines, then lines 2 to
// 15 in turn, and the asked statistics last; every statistic a line shows
// is computed once, before its line, unless the boxes give it; a formula
// with an early part begins it before it is computed; every formula comes
// after the statistics it takes; a statistic no line shows is computed
// only when asked, after all the others.
constexpr bool ReportOrderIsWhole() {
  std::array<bool, kStatisticCount> computed{};
  std::array<bool, kStatisticCount> begun{};
  for (int i = 0; i < kStatisticCount; ++i) {
    computed[static_cast<size_t>(i)] = kFormulaFacts[static_cast<size_t>(i)].fromBoxes;
  }
  const auto taken = [&](const TFormulaFacts& facts) {
    for (int t = 0; t < facts.takes.count; ++t) {
      if (!computed[static_cast<size_t>(facts.takes.values[static_cast<size_t>(t)])]) return false;
    }
    return true;
  };
  int nextLine = 1;
  bool asked = false;
  for (const TStage& stage : kReportOrder) {
    if (asked) return false;
    const auto at = static_cast<size_t>(stage.value);
    const TFormulaFacts& facts = kFormulaFacts[at];
    switch (stage.kind) {
      case TStageKind::Begin:
        if (!facts.begins || begun[at] || computed[at] || !taken(facts)) return false;
        begun[at] = true;
        break;
      case TStageKind::Compute:
        if (computed[at] || facts.begins != begun[at] || !taken(facts)) return false;
        if (Statistic(stage.value).line == 0) return false;
        computed[at] = true;
        break;
      case TStageKind::Separator:
        if (nextLine++ != 1) return false;
        break;
      case TStageKind::Line:
        if (stage.line != nextLine++) return false;
        for (const TStatistic& statistic : kStatistics) {
          if (statistic.line == stage.line && !computed[static_cast<size_t>(statistic.value)]) {
            return false;
          }
        }
        break;
      case TStageKind::Asked:
        asked = true;
        for (const TStatistic& statistic : kStatistics) {
          const TFormulaFacts& unshown = kFormulaFacts[static_cast<size_t>(statistic.value)];
          if (statistic.line == 0 && (unshown.fromBoxes || unshown.begins || !taken(unshown))) {
            return false;
          }
        }
        break;
    }
  }
  return asked && nextLine == 16;
}
static_assert(ReportOrderIsWhole(), "the report's order leaves out or misplaces a statistic");

// The statistics the record asks for beyond the lines, from the `i`th of
// the registry on, after a report without a fault. One that faults is left
// uncomputed and does not touch the report: the floating-point environment
// is restored and the next is computed.
template <int i, typename Steps>
void AppendAsked(const THeroInputs& in, THeroStats& st, TReportWriter<Steps>& out, Steps& steps,
                 const TReportValues& values) {
  if constexpr (i < kStatisticCount) {
    constexpr auto value = static_cast<ReportValue>(i);
    if (values.Asked(value)) {
      try {
        StepsFor(steps, value);
        out.Value(value, TFormula<value>::Compute(steps, in, st));
      } catch (...) {
        ResetFloatingPointEnvironment();
      }
    }
    AppendAsked<i + 1>(in, st, out, steps, values);
  }
}

// The stages of kReportOrder from the `i`th on.
template <size_t i, typename Steps>
[[gnu::always_inline]] inline void RunStages(const THeroInputs& in, THeroStats& st,
                                             TReportWriter<Steps>& out, Steps& steps,
                                             const TReportValues* values) {
  if constexpr (i < kReportOrder.size()) {
    constexpr TStage stage = kReportOrder[i];
    if constexpr (stage.kind == TStageKind::Begin) {
      StepsFor(steps, stage.value);
      TFormula<stage.value>::Begin(steps, in, st);
    } else if constexpr (stage.kind == TStageKind::Compute) {
      StepsFor(steps, stage.value);
      TFormula<stage.value>::Compute(steps, in, st);
    } else if constexpr (stage.kind == TStageKind::Separator) {
      out.Separator();
    } else if constexpr (stage.kind == TStageKind::Line) {
      out.template Line<static_cast<size_t>(stage.line - 2)>(in, st);
    } else if constexpr (stage.kind == TStageKind::Asked) {
      if (values != nullptr && values->asked != 0) {
        AppendAsked<kReportValueCount>(in, st, out, steps, *values);
      }
    }
    RunStages<i + 1>(in, st, out, steps, values);
  }
}

// The statistics and the lines of inputs read without a failure; a fault
// of the arithmetic propagates.
template <typename Steps>
void AppendReport(const THeroInputs& in, TReportWriter<Steps>& out, Steps& steps,
                  const TReportValues* values) {
  THeroStats st;
  RunStages<0>(in, st, out, steps, values);
}

// The calculation with or without a record of its values and of its steps.
template <typename Steps>
void Calculate(const THeroInputReading& reading, int32_t level, PrimaryAttribute primary,
               std::string_view separator, TReportSink& sink, TReportValues* values, Steps& steps) {
  TReportWriter<Steps> out(sink, values, separator, steps);
  if (!reading.failure) {
    try {
      THeroInputs in = reading.inputs;
      in.Level = level;
      in.Primary = primary;
      AppendReport(in, out, steps, values);
      if constexpr (Steps::kRecords) steps.Keep(*values);
      return;
    } catch (...) {
      if constexpr (Steps::kRecords) steps.Fail(std::current_exception());
    }
  } else if constexpr (Steps::kRecords) {
    steps.FailReading(*reading.failure);
  }
  if (values != nullptr) values->failed = true;
  if constexpr (Steps::kRecords) steps.Keep(*values);
  ResetFloatingPointEnvironment();
  out.Separator();
  out.ErrorMessage();
}

// The reading of the texts; a failure that is no fault of the texts (no
// memory) counts as a failed reading all the same.
THeroInputReading ReadingOf(const THeroInputTexts& texts, std::string_view separator) {
  try {
    return ReadHeroInputs(texts, separator);
  } catch (...) {
    THeroInputReading failed;
    failed.failure = HeroInputFailure{&kHeroInputFields.front(), "could not be read"};
    return failed;
  }
}

}  // namespace

void RunCalculation(const THeroInputReading& reading, int32_t level, PrimaryAttribute primary,
                    std::string_view separator, TReportSink& sink, TReportValues& values,
                    TExplanation& explanation) {
  Empty(values);
  StepRecorder steps(explanation);
  Calculate(reading, level, primary, separator, sink, &values, steps);
}

void RunCalculation(const THeroInputReading& reading, int32_t level, PrimaryAttribute primary,
                    std::string_view separator, TReportSink& sink, TReportValues& values) {
  Empty(values);
  NoSteps steps;
  Calculate(reading, level, primary, separator, sink, &values, steps);
}

void RunCalculation(const THeroInputReading& reading, int32_t level, PrimaryAttribute primary,
                    std::string_view separator, TReportSink& sink) {
  NoSteps steps;
  Calculate(reading, level, primary, separator, sink, nullptr, steps);
}

void RunCalculation(const THeroInputTexts& texts, int32_t level, PrimaryAttribute primary,
                    std::string_view separator, TReportSink& sink, TReportValues& values,
                    TExplanation& explanation) {
  RunCalculation(ReadingOf(texts, separator), level, primary, separator, sink, values, explanation);
}

void RunCalculation(const THeroInputTexts& texts, int32_t level, PrimaryAttribute primary,
                    std::string_view separator, TReportSink& sink, TReportValues& values) {
  RunCalculation(ReadingOf(texts, separator), level, primary, separator, sink, values);
}

void RunCalculation(const THeroInputTexts& texts, int32_t level, PrimaryAttribute primary,
                    std::string_view separator, TReportSink& sink) {
  RunCalculation(ReadingOf(texts, separator), level, primary, separator, sink);
}

}  // namespace dotacalc

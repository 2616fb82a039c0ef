// SPDX-License-Identifier: MIT
// The two recorders the statistics are written against. NoSteps records
// nothing and has nothing to call: every use of a recorder in the report's
// code stands behind `if constexpr (Steps::kRecords)`, so a calculation that
// nobody asks to explain compiles to the code it had before there were
// explanations. StepRecorder writes the steps into a TExplanation; its
// recording members are inline, each step built once in place.
#pragma once

#include <cstdint>
#include <exception>
#include <string_view>

#include "explanation.h"
#include "hero_inputs.h"
#include "report_values.h"

namespace dotacalc {

struct NoSteps {
  static constexpr bool kRecords = false;
};

class StepRecorder {
 public:
  static constexpr bool kRecords = true;

  // Empties `explanation`, keeping the buffers of its steps and texts.
  explicit StepRecorder(TExplanation& explanation);

  // The value the next steps belong to.
  void For(ReportValue value) { first_ = static_cast<int>(value); }

  // A whole step of two operands, its result known: a + b = result, an
  // extended or a (32-bit) integer result, appended to the current values.
  // Record(kGrowthGained, Multiply, {levels_gained: 5}, {agi_growth: 1.4},
  // 6.99999999999999955591) is step 2 of agility at level 6.
  void Record(const TExplainedName& name, TStepOperation operation, const TExplainedOperand& a,
              const TExplainedOperand& b, Extended result) {
    SetReal(NewStep(first_, name, operation, a, &b), TNumberKind::Extended, result, TRounding::None,
            false);
  }
  void Record(const TExplainedName& name, TStepOperation operation, const TExplainedOperand& a,
              const TExplainedOperand& b, int64_t result, TRounding rounding, bool changed) {
    SetInteger(NewStep(first_, name, operation, a, &b), result, rounding, changed);
  }

  // Begins a step that may fault (a conversion, or a division tested
  // first); it has no result until it finishes. A step begun and never
  // finished is the one a fault stopped: Start(kTruncated,
  // TruncateToInteger, {with_initial: 1e19 + 15}) and no FinishInteger.
  void Start(const TExplainedName& name, TStepOperation operation, const TExplainedOperand& a,
             const TExplainedOperand* b = nullptr) {
    NewStep(first_, name, operation, a, b);
    pending_ = true;
  }
  // Finishes it with a real (of kind Double or Extended) or an integer.
  void FinishReal(TNumberKind kind, Extended result, TRounding rounding = TRounding::None,
                  bool changed = false) {
    SetReal(Steps(first_).back(), kind, result, rounding, changed);
    pending_ = false;
  }
  void FinishInteger(int64_t result, TRounding rounding, bool changed) {
    SetInteger(Steps(first_).back(), result, rounding, changed);
    pending_ = false;
  }

  // The last step of `value`: `a` written as `text`, the value's text in its
  // line, in the form `name` names: Text(AgiAtLevel, kIntegerText, {agi: 23},
  // "23").
  void Text(ReportValue value, const TExplainedName& name, const TExplainedOperand& a,
            std::string_view text) {
    const auto index = static_cast<int>(value);
    NewStep(index, name, TStepOperation::WriteText, a, nullptr).result.kind = TNumberKind::Text;
    explanation_.texts[static_cast<size_t>(index)].append(text);  // emptied when it began
  }

  // The report stopped at `fault` (the exception caught): records its kind,
  // its message and, when a step was begun and not finished, that step's
  // value and steps. Never throws; without memory the fault is not recorded.
  void Fail(std::exception_ptr fault);
  // The report stopped because the boxes did not convert.
  void FailReading(const HeroInputFailure& failure);

  // The calculation ended with `values`: a value it did not compute (after
  // a fault, or asked for and faulted) loses its steps and text.
  void Keep(const TReportValues& values);

 private:
  // The steps of value number `value` (its ReportValue).
  std::vector<TExplainedStep>& Steps(int value) {
    return explanation_.values[static_cast<size_t>(value)];
  }
  // A new step of `value` with its operands, built in place, its result
  // still to be set.
  TExplainedStep& NewStep(int value, const TExplainedName& name, TStepOperation operation,
                          const TExplainedOperand& a, const TExplainedOperand* b) {
    // Copied from a blank step rather than value-initialized, which the
    // compiler does with a slow string instruction for a step's size.
    static constexpr TExplainedStep kBlank{};
    TExplainedStep& step = Steps(value).emplace_back(kBlank);
    step.name = &name;
    step.operation = operation;
    step.operands[0] = a;
    if (b != nullptr) step.operands[1] = *b;
    step.operandCount = b != nullptr ? 2 : 1;
    return step;
  }
  // The result written in place, with the rounding the step applies and
  // whether it changed the value; a real goes straight from the register.
  static void SetReal(TExplainedStep& step, TNumberKind kind, Extended result, TRounding rounding,
                      bool changed) {
    step.result.kind = kind;
    step.result.real = result;
    step.rounding = rounding;
    step.changed = changed;
  }
  static void SetInteger(TExplainedStep& step, int64_t result, TRounding rounding, bool changed) {
    step.result.kind = TNumberKind::Integer;
    step.result.integer = result;
    step.rounding = rounding;
    step.changed = changed;
  }

  TExplanation& explanation_;
  int first_ = 0;  // the current value
  bool pending_ = false;
};

}  // namespace dotacalc

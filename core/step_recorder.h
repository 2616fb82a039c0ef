// SPDX-License-Identifier: MIT
// The two recorders the statistics are written against. NoSteps records
// nothing and has nothing to call: every use of a recorder in the report's
// code stands behind `if constexpr (Steps::kRecords)`, so a calculation that
// nobody asks to explain compiles to the code it had before there were
// explanations. StepRecorder writes the steps into a TExplanation.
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

  // Empties `explanation`, keeping the buffers of its steps.
  explicit StepRecorder(TExplanation& explanation);

  // The values the next steps belong to: one, or two that share a step (the
  // primary attribute's gain feeds both ends of the damage range).
  void For(ReportValue value);
  void For(ReportValue first, ReportValue second);

  // Begins a step of the current values; it has no result until Finish.
  // A step begun and never finished is the one a fault stopped.
  void Start(const TExplainedName& name, TStepOperation operation, const TExplainedOperand& a);
  void Start(const TExplainedName& name, TStepOperation operation, const TExplainedOperand& a,
             const TExplainedOperand& b);
  void Finish(const TExplainedNumber& result, TRounding rounding = TRounding::None,
              bool changed = false);

  // The last step of `value`: `a` written as `text`, the value's text in its
  // line, in the form `name` names.
  void Text(ReportValue value, const TExplainedName& name, const TExplainedOperand& a,
            std::string_view text);

  // The report stopped at `fault` (the exception caught): records its kind,
  // its message and, when a step was begun and not finished, that step's
  // value and steps. Never throws; without memory the fault is not recorded.
  void Fail(std::exception_ptr fault);
  // The report stopped because the boxes did not convert.
  void FailReading(const HeroInputFailure& failure);

  // The report wrote `written` values: those after them lose their steps.
  void Keep(int written);

 private:
  void Push(const TExplainedStep& step);

  TExplanation& explanation_;
  uint32_t current_ = 0;  // a bit for each current value
  bool pending_ = false;
};

}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// StepRecorder: the steps of a calculation as it takes them, into the
// values they belong to, and the fault that stopped it.
#include "step_recorder.h"

#include <bit>
#include <stdexcept>

#include "failures.h"

namespace dotacalc {
namespace {

uint32_t BitOf(ReportValue value) { return uint32_t{1} << static_cast<int>(value); }

TFaultKind KindOf(FloatingPointFault::Kind kind) {
  switch (kind) {
    case FloatingPointFault::Kind::InvalidOperation: return TFaultKind::InvalidOperation;
    case FloatingPointFault::Kind::DivisionByZero: return TFaultKind::DivisionByZero;
    case FloatingPointFault::Kind::Overflow: return TFaultKind::Overflow;
  }
  return TFaultKind::Other;
}

// The kind and the message of a caught exception.
void Describe(std::exception_ptr fault, TExplainedFault& out) {
  try {
    std::rethrow_exception(fault);
  } catch (const FloatingPointFault& f) {
    out.kind = KindOf(f.kind());
    out.message = f.what();
  } catch (const std::exception& e) {
    out.kind = TFaultKind::Other;
    out.message = e.what();
  } catch (...) {
    out.kind = TFaultKind::Other;
  }
}

}  // namespace

StepRecorder::StepRecorder(TExplanation& explanation) : explanation_(explanation) {
  for (std::vector<TExplainedStep>& steps : explanation_.values) steps.clear();
  explanation_.explained = 0;
  explanation_.fault.reset();
}

void StepRecorder::For(ReportValue value) { current_ = BitOf(value); }

void StepRecorder::For(ReportValue first, ReportValue second) {
  current_ = BitOf(first) | BitOf(second);
}

void StepRecorder::Push(const TExplainedStep& step) {
  for (uint32_t bits = current_; bits != 0; bits &= bits - 1) {
    explanation_.values[static_cast<size_t>(std::countr_zero(bits))].push_back(step);
  }
  pending_ = true;
}

void StepRecorder::Start(const TExplainedName& name, TStepOperation operation,
                         const TExplainedOperand& a) {
  TExplainedStep step;
  step.name = &name;
  step.operation = operation;
  step.operands[0] = a;
  step.operandCount = 1;
  Push(step);
}

void StepRecorder::Start(const TExplainedName& name, TStepOperation operation,
                         const TExplainedOperand& a, const TExplainedOperand& b) {
  TExplainedStep step;
  step.name = &name;
  step.operation = operation;
  step.operands = {a, b};
  step.operandCount = 2;
  Push(step);
}

void StepRecorder::Finish(const TExplainedNumber& result, TRounding rounding, bool changed) {
  for (uint32_t bits = current_; bits != 0; bits &= bits - 1) {
    TExplainedStep& step = explanation_.values[static_cast<size_t>(std::countr_zero(bits))].back();
    step.result = result;
    step.rounding = rounding;
    step.changed = changed;
  }
  pending_ = false;
}

void StepRecorder::Text(ReportValue value, const TExplainedName& name, const TExplainedOperand& a,
                        std::string_view text) {
  TExplainedStep& step = explanation_.values[static_cast<size_t>(value)].emplace_back();
  step.name = &name;
  step.operation = TStepOperation::WriteText;
  step.operands[0] = a;
  step.operandCount = 1;
  step.result.kind = TNumberKind::Text;
  step.text.assign(text);
}

void StepRecorder::Fail(std::exception_ptr fault) {
  try {
    TExplainedFault& recorded = explanation_.fault.emplace();
    Describe(fault, recorded);
    if (pending_ && current_ != 0) {
      const auto value = static_cast<ReportValue>(std::countr_zero(current_));
      recorded.value = value;
      recorded.steps = std::move(explanation_.values[static_cast<size_t>(value)]);
      explanation_.values[static_cast<size_t>(value)].clear();
    }
  } catch (...) {
    explanation_.fault.reset();
  }
}

void StepRecorder::FailReading(const HeroInputFailure& failure) {
  try {
    TExplainedFault& recorded = explanation_.fault.emplace();
    recorded.kind = TFaultKind::UnreadableInput;
    recorded.field = failure.field;
    recorded.message = failure.problem;
  } catch (...) {
    explanation_.fault.reset();
  }
}

void StepRecorder::Keep(int written) {
  for (int i = written; i < kReportValueCount; ++i) explanation_.values[static_cast<size_t>(i)].clear();
  explanation_.explained = written;
}

}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// StepRecorder: the steps of a calculation as it takes them, into the
// values they belong to, and the fault that stopped it.
#include "step_recorder.h"

#include <stdexcept>

#include "failures.h"

namespace dotacalc {
namespace {

// The explanation's kind of a fault of the arithmetic: DivisionByZero for
// FloatingPointFault::Kind::DivisionByZero.
TFaultKind KindOf(FloatingPointFault::Kind kind) {
  switch (kind) {
    case FloatingPointFault::Kind::InvalidOperation:
      return TFaultKind::InvalidOperation;
    case FloatingPointFault::Kind::DivisionByZero:
      return TFaultKind::DivisionByZero;
    case FloatingPointFault::Kind::Overflow:
      return TFaultKind::Overflow;
  }
  return TFaultKind::Other;
}

// The kind and the message of a caught exception: a FloatingPointFault of
// division by zero gives DivisionByZero, "division by zero"; anything else
// is Other, with its what() when it has one.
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
  for (std::string& text : explanation_.texts) text.clear();
  explanation_.explained = 0;
  explanation_.fault.reset();
}

void StepRecorder::Fail(std::exception_ptr fault) {
  try {
    TExplainedFault& recorded = explanation_.fault.emplace();
    Describe(fault, recorded);
    if (pending_) {
      recorded.value = static_cast<ReportValue>(first_);
      recorded.steps = std::move(Steps(first_));
      Steps(first_).clear();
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

void StepRecorder::Keep(const TReportValues& values) {
  for (int i = 0; i < kStatisticCount; ++i) {
    if (values.Has(static_cast<ReportValue>(i))) continue;
    Steps(i).clear();
    explanation_.texts[static_cast<size_t>(i)].clear();
  }
  explanation_.explained = values.written;
}

}  // namespace dotacalc

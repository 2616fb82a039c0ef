// SPDX-License-Identifier: MIT
// ExplanationText: each value's steps, and the fault, one line a step.
#include "explanation_text.h"

#include "int_text.h"

namespace dotacalc {
namespace {

// A number as the text shows it: "23", "1.39999999999999991118(double)".
std::string Shown(const TExplainedNumber& number) {
  std::string text = NumberText(number);
  if (number.kind == TNumberKind::Double) text += "(double)";
  return text;
}

// The Chinese name of an operand, "?" for one without a name: "敏捷成长".
std::string_view NameOf(const TExplainedOperand& operand) {
  return operand.name != nullptr ? operand.name->name : std::string_view("?");
}

// What a step gives: its number, the value's text `text` for the last step,
// or the fault for the step a fault stopped: "23", "\"23\"", "除以零".
std::string Outcome(const TExplainedStep& step, std::string_view text,
                    const TExplainedFault* fault) {
  if (step.result.kind == TNumberKind::Text) return "\"" + std::string(text) + "\"";
  if (step.result.kind == TNumberKind::None && fault != nullptr) {
    return std::string(FaultKindName(fault->kind));
  }
  return Shown(step.result);
}

// "  4. 截断取整: 加初始值 = 23.9999999999999995559 → 23 [截断为整数]\n".
void AppendStep(std::string& out, int number, const TExplainedStep& step, std::string_view text,
                const TExplainedFault* fault) {
  const TStepTexts texts = StepTexts(step, text, fault);
  out += "  ";
  AppendIntText(out, number);
  out += ". " + texts.name + ": " + texts.formula;
  if (!texts.rounding.empty()) out += " [" + texts.rounding + "]";
  out += '\n';
}

// The steps of a value whose text is `text`, numbered from 1.
void AppendSteps(std::string& out, const std::vector<TExplainedStep>& steps, std::string_view text,
                 const TExplainedFault* fault) {
  int number = 1;
  for (const TExplainedStep& step : steps) AppendStep(out, number++, step, text, fault);
}

}  // namespace

TStepTexts StepTexts(const TExplainedStep& step, std::string_view text,
                     const TExplainedFault* fault) {
  TStepTexts texts;
  texts.name = step.name != nullptr ? step.name->name : std::string_view("?");
  std::string& out = texts.formula;
  const TExplainedOperand& a = step.operands[0];
  if (step.operandCount == 2) {
    const TExplainedOperand& b = step.operands[1];
    const std::string_view symbol = OperationSymbol(step.operation);
    out += std::string(NameOf(a)) + " " + std::string(symbol) + " " + std::string(NameOf(b));
    out += " = " + Shown(a.number) + " " + std::string(symbol) + " " + Shown(b.number);
    out += step.result.kind == TNumberKind::None ? " → " : " = ";
  } else {
    out += std::string(NameOf(a)) + " = " + Shown(a.number) + " → ";
  }
  out += Outcome(step, text, fault);
  if (step.rounding != TRounding::None) texts.rounding = RoundingName(step.rounding);
  return texts;
}

// The fault's lines: "出错: 除以零 (division by zero)", the box that did not
// convert or the value that did not compute, and that value's steps.
std::string FaultText(const TExplainedFault& fault) {
  std::string out = "出错: ";
  out += FaultKindName(fault.kind);
  if (!fault.message.empty()) out += " (" + fault.message + ")";
  out += '\n';
  if (fault.field != nullptr) {
    out += "  输入框" + std::to_string(fault.field->edit) + " " + fault.field->caption + " (" +
           fault.field->option + ")\n";
  }
  if (!fault.value) return out;
  const TExplainedName& name = kExplainedValueNames[static_cast<size_t>(*fault.value)];
  out += std::string(name.name) + "(" + std::string(name.key) + ") 未能算出\n";
  AppendSteps(out, fault.steps, {}, &fault);
  return out;
}

std::string ExplanationText(const TExplanation& explanation) {
  std::string out;
  for (int i = 0; i < kStatisticCount; ++i) {
    if (!explanation.Explained(static_cast<ReportValue>(i))) continue;
    const TExplainedName& name = kExplainedValueNames[static_cast<size_t>(i)];
    const std::string& text = explanation.texts[static_cast<size_t>(i)];
    out += std::string(name.name) + "(" + std::string(name.key) + ") = " + text + "\n";
    AppendSteps(out, explanation.values[static_cast<size_t>(i)], text, nullptr);
  }
  if (explanation.fault) out += FaultText(*explanation.fault);
  return out;
}

}  // namespace dotacalc

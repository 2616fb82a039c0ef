// SPDX-License-Identifier: MIT
// Writing an explanation as JSON with nlohmann-json: every number a string
// of its exact decimal, every name by its English key.
#include "rows/explanation_json.h"

#include <nlohmann/json.hpp>

namespace dotacalc::rows {
namespace {

using nlohmann::json;

// {"kind": "double", "number": "1.39999999999999991118"}; a text result
// carries `text`, the value's text.
json NumberJson(const TExplainedNumber& number, const std::string& text) {
  // A Text-kind number carries no digits of its own, so it is given `text`, the value's text,
  // instead of NumberText's result.
  const bool isText = number.kind == TNumberKind::Text;
  return {{"kind", std::string(NumberKindKey(number.kind))},
          {"number", isText ? text : NumberText(number)}};
}

// A step or operand without a name is written as null.
json NameKey(const TExplainedName* name) {
  return name != nullptr ? json(std::string(name->key)) : json(nullptr);
}

// One step; `text` is the value's text, the result of its WriteText step.
json StepJson(const TExplainedStep& step, const std::string& text) {
  // Only the first operandCount entries of step.operands are written.
  json operands = json::array();
  for (int i = 0; i < step.operandCount; ++i) {
    const TExplainedOperand& operand = step.operands[static_cast<size_t>(i)];
    json entry = NumberJson(operand.number, text);
    entry["name"] = NameKey(operand.name);
    operands.push_back(entry);
  }
  // TRounding::None becomes null, and any other rounding becomes its key.
  const bool rounds = step.rounding != TRounding::None;
  return {{"step", NameKey(step.name)},
          {"operation", std::string(OperationKey(step.operation))},
          {"operands", operands},
          {"result", NumberJson(step.result, text)},
          {"rounding", rounds ? json(std::string(RoundingKey(step.rounding))) : json(nullptr)},
          {"changed", step.changed}};
}

json StepsJson(const std::vector<TExplainedStep>& steps, const std::string& text) {
  json all = json::array();
  for (const TExplainedStep& step : steps) all.push_back(StepJson(step, text));
  return all;
}

// The box is the field's option, and the value is looked up as a key in kExplainedValueNames by
// index. The fault's steps get an empty text, so a Text result among them shows as "".
json FaultJson(const TExplainedFault& fault) {
  const bool hasValue = fault.value.has_value();
  const std::string noText;
  return {{"kind", std::string(FaultKindKey(fault.kind))},
          {"message", fault.message},
          {"box", fault.field != nullptr ? json(fault.field->option) : json(nullptr)},
          {"value",
           hasValue ? json(std::string(kExplainedValueNames[static_cast<size_t>(*fault.value)].key))
                    : json(nullptr)},
          {"steps", StepsJson(fault.steps, noText)}};
}

}  // namespace

// Walks every statistic index in report order and skips the ones that are not explained; each
// value's steps get that value's own text for their Text results.
std::string ExplanationJson(const TExplanation& explanation) {
  json values = json::array();
  for (int i = 0; i < kStatisticCount; ++i) {
    if (!explanation.Explained(static_cast<ReportValue>(i))) continue;
    const size_t at = static_cast<size_t>(i);
    const std::string& text = explanation.texts[at];
    values.push_back({{"value", std::string(kExplainedValueNames[at].key)},
                      {"text", text},
                      {"steps", StepsJson(explanation.values[at], text)}});
  }
  // The fault is written as null when the report was not stopped.
  const json fault = explanation.fault ? FaultJson(*explanation.fault) : json(nullptr);
  const json whole = {{"values", values}, {"fault", fault}};
  // Dumps the whole object on one line, replacing invalid UTF-8 instead of throwing.
  return whole.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace dotacalc::rows

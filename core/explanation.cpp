// SPDX-License-Identifier: MIT
// The names of an explanation's enumerations, and its numbers as text.
#include "explanation.h"

#include "exact_decimal.h"
#include "int_text.h"

namespace dotacalc {

// Integers are written by IntText, while both real kinds are written by ExactDecimalText from
// `real`, because a Double is held there exactly widened. A None number has nothing to write, and
// a Text number's text lives in TExplanation::texts, so both give "".
std::string NumberText(const TExplainedNumber& number) {
  switch (number.kind) {
    case TNumberKind::Integer:
      return IntText(number.integer);
    case TNumberKind::Double:
    case TNumberKind::Extended:
      return ExactDecimalText(number.real);
    case TNumberKind::None:
    case TNumberKind::Text:
      break;
  }
  // Also reached by a value outside the enumerators, which gives the empty string.
  return {};
}

namespace {

// A key and a name of one enumerator.
struct KeyAndName {
  std::string_view key;
  std::string_view name;
};

// The key and the name of each enumerator: Describe(TStepOperation::Add) is
// {"add", "加"}.
KeyAndName Describe(TStepOperation operation) {
  switch (operation) {
    case TStepOperation::Add:
      return {"add", "加"};
    case TStepOperation::Subtract:
      return {"subtract", "减"};
    case TStepOperation::Multiply:
      return {"multiply", "乘"};
    case TStepOperation::Divide:
      return {"divide", "除"};
    case TStepOperation::RoundToDouble:
      return {"round_to_double", "存为double"};
    case TStepOperation::TruncateToInteger:
      return {"truncate_to_integer", "截断取整"};
    case TStepOperation::RoundToNearestEven:
      return {"round_to_nearest_even", "舍入取整"};
    case TStepOperation::KeepLow32Bits:
      return {"keep_low_32_bits", "取低32位"};
    case TStepOperation::WriteText:
      return {"write_text", "写成文本"};
    case TStepOperation::AtLeastZero:
      return {"at_least_zero", "不小于零"};
    case TStepOperation::RoundUpToInteger:
      return {"round_up_to_integer", "向上取整"};
    case TStepOperation::Larger:
      return {"larger", "取较大者"};
  }
  // A value outside the enumerators gets an empty key and name, and so does each of the Describe
  // overloads below.
  return {};
}

KeyAndName Describe(TRounding rounding) {
  switch (rounding) {
    case TRounding::None:
      // The empty name is never shown, because StepTexts reads a step's RoundingName only when its
      // rounding is not None.
      return {"none", ""};
    case TRounding::ToDouble:
      return {"rounded_to_double", "舍入为double"};
    case TRounding::TruncatedToInteger:
      return {"truncated_to_integer", "截断为整数"};
    case TRounding::NearestEven:
      return {"rounded_to_nearest_even", "舍入为最近整数(平局取偶)"};
    case TRounding::WrappedTo32Bits:
      return {"wrapped_to_32_bits", "回绕为32位"};
    case TRounding::RoundedUp:
      return {"rounded_up", "向上取整"};
  }
  return {};
}

// FaultText prints the name after "出错: ", and Outcome prints it as what a stopped step gives.
KeyAndName Describe(TFaultKind kind) {
  switch (kind) {
    case TFaultKind::UnreadableInput:
      return {"unreadable_input", "输入无法读取"};
    case TFaultKind::InvalidOperation:
      return {"invalid_operation", "无效运算"};
    case TFaultKind::DivisionByZero:
      return {"division_by_zero", "除以零"};
    case TFaultKind::Overflow:
      return {"overflow", "上溢"};
    case TFaultKind::Other:
      return {"other", "其他错误"};
  }
  return {};
}

}  // namespace

// Key and name come from the same Describe switch, so a new enumerator needs one case to get both.
std::string_view OperationKey(TStepOperation operation) { return Describe(operation).key; }
std::string_view OperationName(TStepOperation operation) { return Describe(operation).name; }

// StepTexts puts the symbol twice in a two-operand step: between the operand names, then between
// their numbers, as in "等级 − 1 = 6 − 1". Subtract uses the minus sign "−", not a hyphen.
std::string_view OperationSymbol(TStepOperation operation) {
  switch (operation) {
    case TStepOperation::Add:
      return "+";
    case TStepOperation::Subtract:
      return "−";
    case TStepOperation::Multiply:
      return "×";
    case TStepOperation::Divide:
      return "÷";
    case TStepOperation::Larger:
      return "与";
    // This covers the one-operand steps, whose formula StepTexts writes without a symbol.
    default:
      return "";
  }
}

std::string_view RoundingKey(TRounding rounding) { return Describe(rounding).key; }
std::string_view RoundingName(TRounding rounding) { return Describe(rounding).name; }

// Kinds have only a key, for programs; nothing here gives them a Chinese name.
std::string_view NumberKindKey(TNumberKind kind) {
  switch (kind) {
    case TNumberKind::None:
      return "none";
    case TNumberKind::Integer:
      return "integer";
    case TNumberKind::Double:
      return "double";
    case TNumberKind::Extended:
      return "extended";
    case TNumberKind::Text:
      return "text";
  }
  return {};
}

std::string_view FaultKindKey(TFaultKind kind) { return Describe(kind).key; }
std::string_view FaultKindName(TFaultKind kind) { return Describe(kind).name; }

}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// The explanation of a report: for each of its values, the steps of its
// formula in the order the calculation took them, each with its operands,
// its result and the rounding it applies, down to the text of the line.
// Recorded by the calculation itself as it computes (see RunCalculation
// with a TExplanation); plain records without any I/O, English keys for
// programs (JSON) and Chinese names for people.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "extended.h"
#include "hero_inputs.h"
#include "report_values.h"

namespace dotacalc {

// What a number of an explanation is called: an input box, a constant, a
// report value or the result of an earlier step of the same value. `key` is
// English, unique among the steps of one value: {"agi_growth", "敏捷成长"};
// a constant is named by its decimal, {"armor_per_agi", "0.14"}.
struct TExplainedName {
  std::string_view key;
  std::string_view name;
};

// How a number is held where the calculation uses it.
enum class TNumberKind : uint8_t {
  None,      // no number: the result of the step a fault stopped
  Integer,   // a 32- or 64-bit integer
  Double,    // a double, which the calculation widens exactly to extended
  Extended,  // an 80-bit extended real
  Text,      // the text of a report line (TExplanation::Text)
};

// One number: `integer` for an Integer, `real` for a Double or an Extended
// (an Integer that enters an extended operation has its exact widening in
// `real` too; read `integer`). {Double, 0, 1.39999999999999991118} is the
// agility growth box's 1.4 as the calculation holds it.
struct TExplainedNumber {
  TNumberKind kind = TNumberKind::None;
  int64_t integer = 0;
  Extended real;
};

// The number as an explanation writes it: an integer in decimal ("23"), a
// real by ExactDecimalText ("1.39999999999999991118"), "" for None and Text.
std::string NumberText(const TExplainedNumber& number);

// What a step does.
enum class TStepOperation : uint8_t {
  Add,                 // a + b, in extended or in 32-bit integers
  Subtract,            // a - b
  Multiply,            // a x b
  Divide,              // a / b, in extended
  RoundToDouble,       // the extended a held as a double
  TruncateToInteger,   // the extended a with its fraction dropped, as a 64-bit integer
  RoundToNearestEven,  // the extended a rounded to a 64-bit integer, ties to even
  KeepLow32Bits,       // the 64-bit integer a cut to its low 32 bits
  WriteText,           // a written as the report line shows it
  AtLeastZero,         // the extended a, or 0 when a is below 0
  RoundUpToInteger,    // the extended a rounded up to a 64-bit integer
  Larger,              // the larger of the extended a and b (a when equal)
};

// Where a value is rounded, named.
enum class TRounding : uint8_t {
  None,
  ToDouble,            // rounded to double (nearest, ties to even)
  TruncatedToInteger,  // truncated to an integer
  NearestEven,         // rounded to the nearest integer, ties to even
  WrappedTo32Bits,     // wrapped to 32 bits (two's complement)
  RoundedUp,           // rounded up to an integer
};

struct TExplainedOperand {
  const TExplainedName* name = nullptr;
  TExplainedNumber number;
};

// One step of a value's formula. An extended operation rounds its exact
// result to the 64-bit significand as every one does; that is not named.
// `rounding` names the rounding the step applies: always for the four
// conversions (RoundToDouble ... KeepLow32Bits), and WrappedTo32Bits for a
// 32-bit sum, difference or product whose exact result does not fit;
// `changed` says whether it changed the value. Agility 23 at level 6 of the
// default hero ends in {"truncated", TruncateToInteger,
// 23.9999999999999995559 -> 23, TruncatedToInteger, changed}. The result of
// the WriteText step that ends every value is of kind Text: the text itself
// is the value's TExplanation::Text. A plain value, copied as it is.
struct TExplainedStep {
  const TExplainedName* name = nullptr;
  TStepOperation operation = TStepOperation::Add;
  TRounding rounding = TRounding::None;
  bool changed = false;
  int operandCount = 0;
  std::array<TExplainedOperand, 2> operands;
  TExplainedNumber result;  // kind None for the step a fault stopped
};

// Why a calculation stopped.
enum class TFaultKind : uint8_t {
  UnreadableInput,   // a box's text did not convert
  InvalidOperation,  // a real that does not fit a 64-bit integer, 0/0
  DivisionByZero,
  Overflow,  // too large for a double
  Other,     // anything else that stopped the report (the sink failed)
};

// The fault that stopped a report, and where.
struct TExplainedFault {
  TFaultKind kind = TFaultKind::Other;
  std::string message;                    // "division by zero", "is not an integer"
  const HeroInputField* field = nullptr;  // UnreadableInput: the box
  // When a step faulted: the value it computed and that value's steps up to
  // the faulting one, last, with no result.
  std::optional<ReportValue> value;
  std::vector<TExplainedStep> steps;
};

// The explanation of one report. RunCalculation fills it beside the values
// record: the values written before a fault are explained, the others have
// no steps and no text. For the default hero at level 6 every value is
// explained, the steps of AgiAtLevel end in a WriteText, and
// Text(ReportValue::AgiAtLevel) is "23".
struct TExplanation {
  std::array<std::vector<TExplainedStep>, kStatisticCount> values;
  // Each value's text exactly as its line shows it: the result of its last step.
  std::array<std::string, kStatisticCount> texts;
  int explained = 0;  // how many values have their steps (which ones: Explained)
  std::optional<TExplainedFault> fault;

  const std::vector<TExplainedStep>& Steps(ReportValue value) const {
    return values[static_cast<size_t>(value)];
  }
  const std::string& Text(ReportValue value) const { return texts[static_cast<size_t>(value)]; }
  // Whether `value` was computed and so explained: its steps end in its text.
  bool Explained(ReportValue value) const { return !Text(value).empty(); }
};

// The names of the statistics as the explanation calls them, in registry
// order, from the registry: each key is the statistic's key.
// {"damage_max", "最大攻击力"}.
inline constexpr std::array<TExplainedName, kStatisticCount> kExplainedValueNames = [] {
  std::array<TExplainedName, kStatisticCount> names{};
  for (size_t i = 0; i < names.size(); ++i) names[i] = {kStatistics[i].key, kStatistics[i].name};
  return names;
}();

// English keys and Chinese names of the enumerations, for the writers.
// OperationKey(TStepOperation::TruncateToInteger) is "truncate_to_integer",
// OperationName of it "截断取整"; OperationSymbol(Multiply) is "×" ("" for
// the conversions). RoundingKey(TRounding::NearestEven) is
// "rounded_to_nearest_even", RoundingName "舍入为最近整数(平局取偶)".
std::string_view OperationKey(TStepOperation operation);
std::string_view OperationName(TStepOperation operation);
std::string_view OperationSymbol(TStepOperation operation);
std::string_view RoundingKey(TRounding rounding);
std::string_view RoundingName(TRounding rounding);
std::string_view NumberKindKey(TNumberKind kind);
std::string_view FaultKindKey(TFaultKind kind);
std::string_view FaultKindName(TFaultKind kind);

}  // namespace dotacalc

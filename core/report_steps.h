// SPDX-License-Identifier: MIT
// The step helpers of the report (Add, Mul32, Truncate, Percent, ...): each
// computes one operation of the statistics and, with a recorder, records it
// under its name with its operands.
//
// Internal to the report: included by core/report.cpp alone (itself and
// through core/report_formulas.h), so that the helpers, templates and always
// inlined, are compiled in that one translation unit as before; their
// anonymous namespace keeps them out of every other. No other file
// includes it.
#pragma once

#include <cstdint>

#include "double_store.h"
#include "explanation.h"
#include "extended.h"
#include "real_to_int.h"
#include "report_names.h"
#include "statistics_constants.h"
#include "wrapping_int.h"

namespace dotacalc {
namespace {

Extended X(int32_t value) { return Extended(value); }
Extended X(double value) { return Extended(value); }

// ---------------------------------------------------------------------------
// The steps. Each computes one operation of the statistics exactly as the
// expression it stands for and, with a recorder, records it. The helpers
// and the line writer's members are always inlined: without a recorder the
// calculation then compiles to the code it had before it could be
// explained, where the compiler's own choice, in the larger templates,
// would leave some of them out of line and cost every report a few calls.

// A number entering a step is an operand of the explanation, named, with
// how it was held. An integer keeps its value in `integer`; a number that
// enters an extended operation has in `real` its value widened to extended
// as the calculation widens it (an integer too). Without a recorder only
// the values are read, and the names and kinds are optimised away.
using Arg = TExplainedOperand;

// An integer for a 32-bit step or a conversion of a wide integer:
// Int(kBaseHp, 150) is {base_hp: 150}.
Arg Int(const N& name, int64_t value) { return {&name, {TNumberKind::Integer, value, {}}}; }
// Numbers for an extended step: an integer, a double, an extended.
// FromDouble(kAgiGrowth, 1.4) is {agi_growth: 1.39999999999999991118(double)}.
Arg FromInt(const N& name, int32_t value) {
  return {&name, {TNumberKind::Integer, value, X(value)}};
}
Arg FromDouble(const N& name, double value) { return {&name, {TNumberKind::Double, 0, X(value)}}; }
Arg Real(const N& name, Extended value) { return {&name, {TNumberKind::Extended, 0, value}}; }

// The integer as a number of the explanation: IntegerNumber(23) is {Integer, 23}.
TExplainedNumber IntegerNumber(int64_t value) { return {TNumberKind::Integer, value, {}}; }

// An extended operation's result, recorded as the step `name` of the
// current values and returned: RealStep(s, n, Add, a, b, x) is x.
template <typename Steps>
[[gnu::always_inline]] inline Extended RealStep(Steps& steps, const N& name,
                                                TStepOperation operation, const Arg& a,
                                                const Arg& b, Extended result) {
  if constexpr (Steps::kRecords) {
    steps.Record(name, operation, a, b, result);
  }
  return result;
}

// a + b, a - b, a x b and a / b in extended, each recorded:
// Add(s, name, FromInt(n, 17), Real(m, x)) is 17 + x.
template <typename Steps>
[[gnu::always_inline]] inline Extended Add(Steps& steps, const N& name, const Arg& a,
                                           const Arg& b) {
  return RealStep(steps, name, TStepOperation::Add, a, b, a.number.real + b.number.real);
}

template <typename Steps>
[[gnu::always_inline]] inline Extended Sub(Steps& steps, const N& name, const Arg& a,
                                           const Arg& b) {
  return RealStep(steps, name, TStepOperation::Subtract, a, b, a.number.real - b.number.real);
}

template <typename Steps>
[[gnu::always_inline]] inline Extended Mul(Steps& steps, const N& name, const Arg& a,
                                           const Arg& b) {
  return RealStep(steps, name, TStepOperation::Multiply, a, b, a.number.real * b.number.real);
}

template <typename Steps>
[[gnu::always_inline]] inline Extended Div(Steps& steps, const N& name, const Arg& a,
                                           const Arg& b) {
  return RealStep(steps, name, TStepOperation::Divide, a, b, a.number.real / b.number.real);
}

// A 32-bit result, recorded with the exact result it wraps from
// (WrappedTo32Bits when the two differ).
template <typename Steps>
[[gnu::always_inline]] inline int32_t IntStep(Steps& steps, const N& name, TStepOperation operation,
                                              const Arg& a, const Arg& b, int32_t result,
                                              int64_t exact) {
  if constexpr (Steps::kRecords) {
    const bool wrapped = exact != result;
    steps.Record(name, operation, a, b, result,
                 wrapped ? TRounding::WrappedTo32Bits : TRounding::None, wrapped);
  }
  return result;
}

// An integer operand as the 32-bit value it holds: Low(Int(n, -5)) is -5.
int32_t Low(const Arg& a) { return static_cast<int32_t>(a.number.integer); }

// a + b, a - b and a x b wrapping at 32 bits, each recorded:
// Add32(s, n, Int(a, 2147483647), Int(b, 1)) is -2147483648, recorded as
// wrapped.
template <typename Steps>
[[gnu::always_inline]] inline int32_t Add32(Steps& steps, const N& name, const Arg& a,
                                            const Arg& b) {
  return IntStep(steps, name, TStepOperation::Add, a, b, WrapAdd(Low(a), Low(b)),
                 a.number.integer + b.number.integer);
}

template <typename Steps>
[[gnu::always_inline]] inline int32_t Sub32(Steps& steps, const N& name, const Arg& a,
                                            const Arg& b) {
  return IntStep(steps, name, TStepOperation::Subtract, a, b, WrapSub(Low(a), Low(b)),
                 a.number.integer - b.number.integer);
}

template <typename Steps>
[[gnu::always_inline]] inline int32_t Mul32(Steps& steps, const N& name, const Arg& a,
                                            const Arg& b) {
  return IntStep(steps, name, TStepOperation::Multiply, a, b, WrapMul(Low(a), Low(b)),
                 a.number.integer * b.number.integer);
}

// The conversions: begun before the conversion, which may fault, and
// finished after it, so that a fault leaves the step unfinished.
template <typename Steps>
[[gnu::always_inline]] inline void StartConversion(Steps& steps, const N& name,
                                                   TStepOperation operation, const Arg& a) {
  if constexpr (Steps::kRecords) steps.Start(name, operation, a);
}

// a held as a double (StoreAsDouble, which faults on overflow): the armour
// sum 2.22000000000000000003 at level 6 is held as 2.22000000000000019540.
template <typename Steps>
[[gnu::always_inline]] inline double ToDouble(Steps& steps, const N& name, const Arg& a) {
  StartConversion(steps, name, TStepOperation::RoundToDouble, a);
  const double stored = StoreAsDouble(a.number.real);
  if constexpr (Steps::kRecords) {
    steps.FinishReal(TNumberKind::Double, X(stored), TRounding::ToDouble,
                     !(X(stored) == a.number.real));
  }
  return stored;
}

// a truncated to a 64-bit integer (TruncToInt, which faults beyond it):
// 23.9999999999999995559 gives 23.
template <typename Steps>
[[gnu::always_inline]] inline int64_t Truncate(Steps& steps, const N& name, const Arg& a) {
  StartConversion(steps, name, TStepOperation::TruncateToInteger, a);
  const int64_t truncated = TruncToInt(a.number.real);
  if constexpr (Steps::kRecords) {
    steps.FinishInteger(truncated, TRounding::TruncatedToInteger,
                        !(Extended(truncated) == a.number.real));
  }
  return truncated;
}

// a rounded to a 64-bit integer, ties to even (RoundToInt, which faults
// beyond it): 324.5 gives 324.
template <typename Steps>
[[gnu::always_inline]] inline int64_t RoundEven(Steps& steps, const N& name, const Arg& a) {
  StartConversion(steps, name, TStepOperation::RoundToNearestEven, a);
  const int64_t rounded = RoundToInt(a.number.real);
  if constexpr (Steps::kRecords) {
    steps.FinishInteger(rounded, TRounding::NearestEven, !(Extended(rounded) == a.number.real));
  }
  return rounded;
}

// The low 32 bits of a 64-bit integer: 10000000015 gives 1410065423.
template <typename Steps>
[[gnu::always_inline]] inline int32_t Low32(Steps& steps, const N& name, const Arg& a) {
  const int32_t low = LowWord(a.number.integer);
  if constexpr (Steps::kRecords) {
    steps.Start(name, TStepOperation::KeepLow32Bits, a);
    steps.FinishInteger(low, TRounding::WrappedTo32Bits, low != a.number.integer);
  }
  return low;
}

// A percentage as a fraction: the integer divided by 100 in extended;
// 10 gives 0.100000000000000000001.
template <typename Steps>
[[gnu::always_inline]] inline Extended Percent(Steps& steps, const N& name, const N& pctName,
                                               int32_t pct) {
  return Div(steps, name, FromInt(pctName, pct), Real(kHundredName, kHundred));
}

}  // namespace
}  // namespace dotacalc

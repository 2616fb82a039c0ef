// SPDX-License-Identifier: MIT
// The explanation of a report: the steps of the worked examples; every step
// of heroes with items at every level redone in exact arithmetic (MPFR) and
// every real's 21 digits against MPFR's; each value's last step its text in
// the report; the faults; and the text writer.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/explanation_text.h"
#include "core/report.h"
#include "exact_decimal_check.h"
#include "extended_values.h"

namespace dotacalc {
namespace {

using Edits = std::vector<std::pair<int, std::string>>;
using Lines = std::vector<std::string>;
using V = ReportValue;

// Keeps every line it is given, so that the lines of two runs can be compared.
class CollectingSink : public TReportSink {
 public:
  void AddLine(std::string_view line) override { lines.emplace_back(line); }
  Lines lines;
};

// Everything one run yields: the report lines, the report values and the explanation.
struct Explained {
  Lines lines;
  TReportValues values;
  TExplanation explanation;
};

// Starts from the initial texts and replaces each numbered box with its text; when a box number
// repeats, the later edit wins.
THeroInputTexts TextsWith(const Edits& edits) {
  THeroInputTexts texts = InitialHeroInputTexts();
  for (const auto& [edit, text] : edits) texts.Edit(edit) = text;
  return texts;
}

// One run with an explanation, with intelligence as the primary attribute and "." as the separator
// unless a case gives others.
Explained Explain(const Edits& edits, int32_t level,
                  PrimaryAttribute primary = PrimaryAttribute::Intelligence,
                  std::string_view separator = ".") {
  Explained e;
  CollectingSink sink;
  RunCalculation(TextsWith(edits), level, primary, separator, sink, e.values, e.explanation);
  e.lines = sink.lines;
  return e;
}

// A step's key and what it gave, as the explanation writes it: the number,
// or for the last step the value's text `text`.
std::pair<std::string, std::string> KeyAndResult(const TExplainedStep& step,
                                                 const std::string& text) {
  // A text step's result has no number to print, so the value's text passed in stands for it;
  // every other step shows its number through NumberText.
  const std::string result = step.result.kind == TNumberKind::Text ? text : NumberText(step.result);
  return {std::string(step.name->key), result};
}

using StepList = std::vector<std::pair<std::string, std::string>>;

// The keys and results in step order, which a test compares with its expected list as a whole, so
// an extra or missing step fails it.
StepList KeysAndResults(const TExplanation& e, V value) {
  StepList list;
  for (const TExplainedStep& step : e.Steps(value))
    list.push_back(KeyAndResult(step, e.Text(value)));
  return list;
}

// The first step with the key, or null; keys are unique within a value, as a test below checks, so
// at most one can match.
const TExplainedStep* FindStep(const std::vector<TExplainedStep>& steps, std::string_view key) {
  for (const TExplainedStep& step : steps) {
    if (step.name->key == key) return &step;
  }
  return nullptr;
}

// Each case follows one value through its steps; where roundedAt is set, that step must name the
// rounding and have changed the number, as 5 x 1.4 held as a double leaves the sum just below 24
// and truncation gives 23.
TEST(Explanation, TheWorkedExamplesStepByStep) {
  struct Case {
    const char* what;
    Edits edits;
    int32_t level;
    V value;
    StepList steps;
    const char* roundedAt;  // the step whose rounding changed the value
    TRounding rounding;
  };
  const Case cases[] = {
      {"agility 23 at level 6: 5 x 1.4 as a double, plus 17, just below 24",
       {},
       6,
       V::AgiAtLevel,
       {{"levels_gained", "5"},
        {"growth_gained", "6.99999999999999955591"},
        {"with_initial", "23.9999999999999995559"},
        {"truncated", "23"},
        {"low_32_bits", "23"},
        {"text_integer", "23"}},
       "truncated",
       TRounding::TruncatedToInteger},
      {"the move speed 324.5 exactly, rounded to the even 324",
       {{22, "10"}},
       1,
       V::MoveSpeed,
       {{"move_speed_fraction", "0.100000000000000000001"},
        {"move_speed_factor", "1.10000000000000000002"},
        {"flat_move_speed", "295"},
        {"move_speed_product", "324.500000000000000000"},
        {"rounded", "324"},
        {"text_integer", "324"}},
       "rounded",
       TRounding::NearestEven},
      {"the armour base 2.22 at level 6, held as a double",
       {},
       6,
       V::ArmorBase,
       {{"defense_minus_one", "-1.00000000000000000000"},
        {"armor_from_agi", "3.22000000000000000003"},
        {"armor_sum", "2.22000000000000000003"},
        {"armor_as_double", "2.22000000000000019540"},
        {"text_general", "2.22"}},
       "armor_as_double",
       TRounding::ToDouble},
      {"the armour reduction near its pole: a divisor of -7.1e-17",
       {{12, "1"}, {2, "0"}, {5, "0"}, {21, "-16.666666666666668"}},
       1,
       V::ArmorReductionPct,
       {{"armor_from_bonus_agi", "0.00000000000000000000"},
        {"with_armor", "0.00000000000000000000"},
        {"with_bonus_armor", "-16.6666666666666678509"},
        {"total_armor", "-16.6666666666666678509"},
        {"numerator", "-100.000000000000007105"},
        {"divisor_part", "-1.00000000000000007102"},
        {"divisor", "-7.10152422978005404275E-17"},
        {"reduction", "1408148402573248315.00"},
        {"text_fixed_1", "1.40814840257324832E18"}},
       nullptr,
       TRounding::None},
      {"a strength beyond 32 bits keeps its low word",
       {{4, "1e10"}},
       2,
       V::StrAtLevel,
       {{"levels_gained", "1"},
        {"growth_gained", "10000000000.0000000000"},
        {"with_initial", "10000000015.0000000000"},
        {"truncated", "10000000015"},
        {"low_32_bits", "1410065423"},
        {"text_integer", "1410065423"}},
       "low_32_bits",
       TRounding::WrappedTo32Bits},
      {"the damage range's minimum at level 6 begins with intelligence's gain",
       {},
       6,
       V::DamageMin,
       {{"primary_gained", "13"}, {"damage_min_sum", "57"}, {"text_integer", "57"}},
       nullptr,
       TRounding::None},
      {"and its maximum with the same gain, a step of its own",
       {},
       6,
       V::DamageMax,
       {{"primary_gained", "13"}, {"damage_max_sum", "69"}, {"text_integer", "69"}},
       nullptr,
       TRounding::None},
      {"the magic resistance: its fraction before the first line, its percentage for the last",
       {},
       1,
       V::MagicResistPct,
       {{"item_resist_fraction", "0.00000000000000000000"},
        {"item_let_through", "1.00000000000000000000"},
        {"base_let_through", "0.750000000000000000000"},
        {"skill_resist_fraction", "0.00000000000000000000"},
        {"skill_let_through", "1.00000000000000000000"},
        {"let_through", "0.750000000000000000000"},
        {"resisted", "0.250000000000000000000"},
        {"resisted_as_double", "0.250000000000000000000"},
        {"resist_percent", "25.0000000000000000000"},
        {"text_fixed_1", "25.0"}},
       nullptr,
       TRounding::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Explained e = Explain(c.edits, c.level);
    // Every value must be explained before its steps are read, since a fault leaves the later
    // values without steps.
    ASSERT_EQ(e.explanation.explained, kReportValueCount);
    const std::vector<TExplainedStep>& steps = e.explanation.Steps(c.value);
    EXPECT_EQ(KeysAndResults(e.explanation, c.value), c.steps);
    if (c.roundedAt == nullptr) continue;
    const TExplainedStep* rounded = FindStep(steps, c.roundedAt);
    ASSERT_NE(rounded, nullptr);
    EXPECT_EQ(rounded->rounding, c.rounding);
    // changed holds only where the rounding gave a different number, such as 23.99... truncated to
    // 23 or 324.5 rounded to 324.
    EXPECT_TRUE(rounded->changed);
  }
}

// A 32-bit sum that wraps is named so; one that fits is not.
TEST(Explanation, AWrappingSumIsNamed) {
  // At level 2 a box of 1e10 makes the strength wrap to 1410065423; hp_from_str multiplies it and
  // wraps again, while with_base_hp then adds without wrapping.
  const Explained e = Explain({{4, "1e10"}}, 2);
  const TExplainedStep* hp = FindStep(e.explanation.Steps(V::Hp), "hp_from_str");
  ASSERT_NE(hp, nullptr);
  EXPECT_EQ(NumberText(hp->result), "1021439261");  // 19 x 1410065423, wrapped
  EXPECT_EQ(hp->rounding, TRounding::WrappedTo32Bits);
  const TExplainedStep* base = FindStep(e.explanation.Steps(V::Hp), "with_base_hp");
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->rounding, TRounding::None);
  EXPECT_FALSE(base->changed);
}

// ---------------------------------------------------------------------------
// Every step redone in exact arithmetic.

// MPFR limited to a format's exponent range while it lives, so that a
// result rounds as that format rounds it (subnormals included).
class FormatRange {
 public:
  // MPFR's exponent range is global state, so the range is saved here and restored by the
  // destructor, and a check never leaves its range set for the next.
  FormatRange(mpfr_exp_t emin, mpfr_exp_t emax)
      : savedMin_(mpfr_get_emin()), savedMax_(mpfr_get_emax()) {
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
  }
  ~FormatRange() {
    mpfr_set_emin(savedMin_);
    mpfr_set_emax(savedMax_);
  }

 private:
  mpfr_exp_t savedMin_, savedMax_;
};

// An MPFR number tied to the object's life; copying is deleted so that no two objects clear the
// same number, and the default 64 bits match the extended significand.
class Exact {
 public:
  explicit Exact(mpfr_prec_t precision = 64) { mpfr_init2(value, precision); }
  ~Exact() { mpfr_clear(value); }
  Exact(const Exact&) = delete;
  Exact& operator=(const Exact&) = delete;
  mpfr_t value;
};

// An integer is set from its 64-bit value, which 64 bits of precision hold exactly; a real goes
// through ToMpfr.
void SetExact(const TExplainedNumber& n, mpfr_t out) {
  if (n.kind == TNumberKind::Integer) {
    mpfr_set_sj(out, n.integer, MPFR_RNDN);
  } else {
    ToMpfr(n.real, out);
  }
}

// NaN must meet NaN, and infinities and zeros must also match in sign, because mpfr_equal_p is
// false for NaN and does not tell +0 from -0; any other value must be equal.
bool EqualsExact(const TExplainedNumber& n, const mpfr_t expected) {
  if (n.kind == TNumberKind::Integer) {
    Exact integer;
    mpfr_set_sj(integer.value, n.integer, MPFR_RNDN);
    return mpfr_equal_p(integer.value, expected) != 0;
  }
  if (IsNaN(n.real)) return mpfr_nan_p(expected) != 0;
  if (IsInf(n.real))
    return mpfr_inf_p(expected) != 0 && SignBit(n.real) == (mpfr_signbit(expected) != 0);
  if (mpfr_zero_p(expected))
    return n.real == Extended() && SignBit(n.real) == (mpfr_signbit(expected) != 0);
  Exact recorded;
  ToMpfr(n.real, recorded.value);
  return mpfr_equal_p(recorded.value, expected) != 0;
}

// The result of an extended operation on the exact operands, rounded once
// to the 64-bit significand.
void ExpectExtendedArithmetic(const TExplainedStep& step) {
  // These bounds give MPFR the exponent range of the 80-bit extended format in its 0.1 x 2^e
  // convention, so that mpfr_subnormalize rounds tiny results as that format does.
  const FormatRange extended(-16444, 16384);
  Exact a, b, result;
  SetExact(step.operands[0].number, a.value);
  SetExact(step.operands[1].number, b.value);
  int ternary = 0;
  // Only the four arithmetic operations are redone; any other operation with two operands fails
  // the test.
  switch (step.operation) {
    case TStepOperation::Add:
      ternary = mpfr_add(result.value, a.value, b.value, MPFR_RNDN);
      break;
    case TStepOperation::Subtract:
      ternary = mpfr_sub(result.value, a.value, b.value, MPFR_RNDN);
      break;
    case TStepOperation::Multiply:
      ternary = mpfr_mul(result.value, a.value, b.value, MPFR_RNDN);
      break;
    case TStepOperation::Divide:
      ternary = mpfr_div(result.value, a.value, b.value, MPFR_RNDN);
      break;
    default:
      FAIL() << "not an arithmetic step";
  }
  // The ternary value from the operation lets mpfr_subnormalize round a subnormal result again
  // without rounding twice in the same direction.
  mpfr_subnormalize(result.value, ternary, MPFR_RNDN);
  EXPECT_TRUE(EqualsExact(step.result, result.value));
  // An extended operation rounds only once, to the format itself, and the explanation must not
  // record that as a rounding of its own.
  EXPECT_EQ(step.rounding, TRounding::None);
}

// The result of a 32-bit step: the exact result's low 32 bits, named as
// wrapped when they differ from it.
void ExpectIntegerArithmetic(const TExplainedStep& step) {
  // With operands in the 32-bit range, the 64-bit sum, difference and product hold the true
  // result.
  const int64_t a = step.operands[0].number.integer;
  const int64_t b = step.operands[1].number.integer;
  int64_t exact = 0;
  switch (step.operation) {
    case TStepOperation::Add:
      exact = a + b;
      break;
    case TStepOperation::Subtract:
      exact = a - b;
      break;
    case TStepOperation::Multiply:
      exact = a * b;
      break;
    default:
      FAIL() << "not a 32-bit step";
  }
  // The low 32 bits are taken through unsigned casts so that the wrap is defined: 19 x 1410065423
  // = 26791243037 becomes 1021439261.
  const auto low = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(exact)));
  EXPECT_EQ(step.result.integer, low);
  EXPECT_EQ(step.changed, exact != low);
  EXPECT_EQ(step.rounding, exact != low ? TRounding::WrappedTo32Bits : TRounding::None);
}

// A conversion: the rounding it names, its result from MPFR, and whether
// the value changed.
void ExpectConversion(const TExplainedStep& step) {
  Exact a;
  SetExact(step.operands[0].number, a.value);
  // A rounding to double gives a 53-bit result; the other conversions give integers or extended
  // values, which 64 bits hold.
  Exact expected(step.operation == TStepOperation::RoundToDouble ? 53 : 64);
  switch (step.operation) {
    case TStepOperation::RoundToDouble: {
      // These bounds give MPFR the double format's exponent range, so that a subnormal double
      // result is rounded as that format rounds it.
      const FormatRange doubles(-1073, 1024);
      const int ternary = mpfr_set(expected.value, a.value, MPFR_RNDN);
      mpfr_subnormalize(expected.value, ternary, MPFR_RNDN);
      EXPECT_EQ(step.rounding, TRounding::ToDouble);
      EXPECT_EQ(step.result.kind, TNumberKind::Double);
      break;
    }
    case TStepOperation::TruncateToInteger:
      // mpfr_trunc rounds toward zero, and mpfr_rint with MPFR_RNDN rounds to the nearest integer
      // with ties to even, so 324.5 gives 324.
      mpfr_trunc(expected.value, a.value);
      EXPECT_EQ(step.rounding, TRounding::TruncatedToInteger);
      break;
    case TStepOperation::RoundToNearestEven:
      mpfr_rint(expected.value, a.value, MPFR_RNDN);
      EXPECT_EQ(step.rounding, TRounding::NearestEven);
      break;
    case TStepOperation::KeepLow32Bits:
      // The operand's low 32 bits read as a signed number: 10000000015 gives 1410065423.
      mpfr_set_sj(expected.value,
                  static_cast<int32_t>(static_cast<uint32_t>(
                      static_cast<uint64_t>(step.operands[0].number.integer))),
                  MPFR_RNDN);
      EXPECT_EQ(step.rounding, TRounding::WrappedTo32Bits);
      break;
    default:
      FAIL() << "not a conversion";
  }
  EXPECT_TRUE(EqualsExact(step.result, expected.value));
  // changed must be set exactly when the result differs from the operand as an exact value.
  EXPECT_EQ(step.changed, mpfr_equal_p(a.value, expected.value) == 0);
}

// Each real of the step written with MPFR's 21 digits.
void ExpectExactDigits(const TExplainedNumber& n) {
  // Only reals are written with 21 digits; integers and texts have none to check, and infinities,
  // NaNs and zeros have no first digit for MPFR's exponent.
  if (n.kind != TNumberKind::Double && n.kind != TNumberKind::Extended) return;
  if (!IsFinite(n.real) || n.real == Extended()) return;
  const std::string text = NumberText(n);
  const DecimalParts parts = ParseExactDecimal(text);
  const DecimalParts expected = MpfrDecimalParts(n.real);
  EXPECT_EQ(parts.negative, expected.negative) << text;
  EXPECT_EQ(parts.digits, expected.digits) << text;
  EXPECT_EQ(parts.exponent, expected.exponent) << text;
}

// Reals count as the same only when every bit matches, so +0 and -0 differ, as do NaNs with
// different bits.
bool SameNumber(const TExplainedNumber& a, const TExplainedNumber& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == TNumberKind::Integer) return a.integer == b.integer;
  const soft::Float80 x = a.real.Bits(), y = b.real.Bits();
  return x.significand == y.significand && x.signExponent == y.signExponent;
}

// The number each value shows: the operand of its text step.
std::map<std::string_view, TExplainedNumber> ShownNumbers(const TExplanation& e) {
  std::map<std::string_view, TExplainedNumber> shown;
  for (int i = 0; i < e.explained; ++i) {
    const std::vector<TExplainedStep>& steps = e.values[static_cast<size_t>(i)];
    // A value's shown number is the operand of its last step, the text step; a value with no steps
    // is left out, and the map's keys are the names other values' operands use.
    if (!steps.empty()) shown[kExplainedValueNames[i].key] = steps.back().operands[0].number;
  }
  return shown;
}

// An operand named after an earlier step of the value carries that step's
// result; one named after another value carries the number that value shows.
void ExpectOperandsChained(const std::vector<TExplainedStep>& steps, size_t i,
                           const std::map<std::string_view, TExplainedNumber>& shown) {
  // A key matching several earlier steps takes the latest; a key naming neither an earlier step
  // nor a value, such as an input, is not checked.
  const TExplainedStep& step = steps[i];
  for (int k = 0; k < step.operandCount; ++k) {
    const TExplainedOperand& operand = step.operands[k];
    const std::string_view key = operand.name->key;
    const TExplainedStep* earlier = nullptr;
    for (size_t j = 0; j < i; ++j) {
      if (steps[j].name->key == key) earlier = &steps[j];
    }
    if (earlier != nullptr) {
      EXPECT_TRUE(SameNumber(operand.number, earlier->result)) << key;
    } else if (const auto value = shown.find(key); value != shown.end()) {
      EXPECT_TRUE(SameNumber(operand.number, value->second)) << key;
    }
  }
}

void ExpectStepsExact(const Explained& e, const std::string& what) {
  SCOPED_TRACE(what);
  const TExplanation& x = e.explanation;
  // The explanation must cover exactly the values the report wrote, no more and no fewer.
  ASSERT_EQ(x.explained, e.values.written);
  const auto shown = ShownNumbers(x);
  for (int i = 0; i < kReportValueCount; ++i) {
    const auto value = static_cast<V>(i);
    const std::vector<TExplainedStep>& steps = x.Steps(value);
    SCOPED_TRACE(kExplainedValueNames[i].key);
    // A value the report did not produce must have no steps and an empty text.
    if (!e.values.Has(value)) {
      EXPECT_TRUE(steps.empty());
      EXPECT_EQ(x.Text(value), "");
      continue;
    }
    ASSERT_FALSE(steps.empty());
    // The last step is the value's text in the report, from the number the
    // step before it gave.
    const TExplainedStep& last = steps.back();
    EXPECT_EQ(last.operation, TStepOperation::WriteText);
    EXPECT_EQ(last.result.kind, TNumberKind::Text);
    EXPECT_EQ(x.Text(value), e.values.Text(value));
    // With a single step there is no earlier result for the text step to carry.
    if (steps.size() > 1) {
      EXPECT_TRUE(SameNumber(last.operands[0].number, steps[steps.size() - 2].result));
    }
    for (size_t s = 0; s < steps.size(); ++s) {
      const TExplainedStep& step = steps[s];
      SCOPED_TRACE(step.name->key);
      ExpectOperandsChained(steps, s, shown);
      for (int k = 0; k < step.operandCount; ++k) ExpectExactDigits(step.operands[k].number);
      ExpectExactDigits(step.result);
      // The text step has been checked above; the others are sorted by shape: one operand means a
      // conversion, an integer result a 32-bit operation, anything else an extended operation.
      if (step.operation == TStepOperation::WriteText) continue;
      if (step.operandCount == 1) {
        ExpectConversion(step);
      } else if (step.result.kind == TNumberKind::Integer) {
        ExpectIntegerArithmetic(step);
      } else {
        ExpectExtendedArithmetic(step);
      }
    }
  }
}

// Heroes with items, as the values tests have them, and a few that take the
// arithmetic to its edges.
const std::vector<std::pair<const char*, Edits>> kHeroes = {
    {"the default hero", {}},
    {"a hero with items",
     {{14, "6"},
      {15, "10"},
      {16, "6"},
      {17, "100"},
      {18, "50"},
      {19, "20"},
      {20, "12"},
      {21, "3.5"},
      {22, "10"},
      {23, "45"},
      {24, "30"},
      {25, "2"},
      {26, "50"},
      {27, "0.6"},
      {9, "15"},
      {28, "20"}}},
    {"every box its own value",
     {{1, "16"},  {2, "19"},  {3, "21"},   {4, "2.7"}, {5, "1.9"},  {6, "2.4"},  {7, "150"},
      {8, "1.7"}, {9, "15"},  {10, "41"},  {11, "53"}, {12, "0.5"}, {13, "290"}, {14, "6"},
      {15, "10"}, {16, "7"},  {17, "120"}, {18, "55"}, {19, "20"},  {20, "12"},  {21, "3.5"},
      {22, "11"}, {23, "45"}, {24, "30"},  {25, "2"},  {26, "40"},  {27, "0.6"}, {28, "25"}}},
    {"negative bonuses", {{1, "-20"}, {21, "-3.7"}, {24, "-50"}, {27, "-1.25"}, {22, "-30"}}},
    {"sums that wrap", {{4, "1e10"}, {6, "3e9"}}},
    {"the armour reduction near its pole",
     {{12, "1"}, {2, "0"}, {5, "0"}, {21, "-16.666666666666668"}}},
};

// Every hero, at every level from kMinLevel to kMaxLevel, with each primary attribute, so that
// each path of the arithmetic is redone; one more run checks the "," separator.
TEST(Explanation, EveryStepIsExactAndEveryValueEndsInItsTextAtEveryLevel) {
  for (const auto& [name, edits] : kHeroes) {
    for (int32_t level = kMinLevel; level <= kMaxLevel; ++level) {
      for (auto primary : {PrimaryAttribute::Strength, PrimaryAttribute::Agility,
                           PrimaryAttribute::Intelligence}) {
        ExpectStepsExact(Explain(edits, level, primary),
                         std::string(name) + ", level " + std::to_string(level) + ", primary " +
                             std::to_string(static_cast<int>(primary)));
      }
    }
  }
  // The separator changes only the texts, so every step's number must still match MPFR.
  ExpectStepsExact(Explain(kHeroes[1].second, 10, PrimaryAttribute::Agility, ","),
                   "a hero with items under \",\"");
}

// The explained report is the report: the same lines and values as without
// an explanation.
TEST(Explanation, LeavesTheLinesAndTheValuesAsTheyAre) {
  // The explained run and a plain run must give the same lines, the same count of written values
  // and the same texts.
  for (const auto& [name, edits] : kHeroes) {
    for (int32_t level : {1, 6, 17, 25}) {
      SCOPED_TRACE(std::string(name) + ", level " + std::to_string(level));
      const Explained e = Explain(edits, level, PrimaryAttribute::Agility, ",");
      CollectingSink plain;
      TReportValues values;
      RunCalculation(TextsWith(edits), level, PrimaryAttribute::Agility, ",", plain, values);
      EXPECT_EQ(e.lines, plain.lines);
      EXPECT_EQ(e.values.written, values.written);
      for (int i = 0; i < kReportValueCount; ++i)
        EXPECT_EQ(e.values.values[i].text, values.values[i].text);
    }
  }
}

// Both name tables are indexed by ReportValue, so the i-th explained name must carry the i-th
// report key.
TEST(Explanation, TheValueNamesHaveTheReportKeys) {
  for (int i = 0; i < kReportValueCount; ++i) {
    EXPECT_EQ(kExplainedValueNames[i].key, kReportValueNames[i].key);
  }
}

// Within a value, no two steps share a key, so that an operand names one.
TEST(Explanation, StepKeysAreUniqueWithinAValue) {
  // A repeated key would make an operand's name ambiguous, and ExpectOperandsChained would check
  // it against only the latest match.
  const Explained e = Explain(kHeroes[1].second, 10);
  for (int i = 0; i < kReportValueCount; ++i) {
    std::map<std::string_view, int> seen;
    for (const TExplainedStep& step : e.explanation.values[i]) ++seen[step.name->key];
    for (const auto& [key, count] : seen)
      EXPECT_EQ(count, 1) << kExplainedValueNames[i].key << " " << key;
  }
}

// ---------------------------------------------------------------------------
// Faults.

TEST(Explanation, AFaultExplainsTheValuesBeforeItAndNamesItsStep) {
  // explained is both the count of explained values and of written ones, the values before the
  // fault; value is unset when the fault belongs to no value.
  struct Case {
    const char* what;
    Edits edits;
    int32_t level;
    int explained;
    TFaultKind kind;
    std::optional<V> value;
    const char* step;   // the faulting step, last of the fault's steps
    StepList operands;  // its operands' names and numbers
  };
  const Case cases[] = {
      {"a zero attack-speed divisor",
       {{24, "-117"}},
       1,
       15,
       TFaultKind::DivisionByZero,
       V::AttackInterval,
       "interval",
       {{"base_attack_interval", "1.50000000000000000000"},
        {"interval_divisor", "0.00000000000000000000"}}},
      {"0/0 as the attack interval",
       {{24, "-117"}, {8, "0"}},
       1,
       15,
       TFaultKind::InvalidOperation,
       V::AttackInterval,
       "interval",
       {{"base_attack_interval", "0.00000000000000000000"},
        {"interval_divisor", "0.00000000000000000000"}}},
      {"an attribute beyond the wide integers",
       {{4, "1e19"}},
       2,
       0,
       TFaultKind::InvalidOperation,
       V::StrAtLevel,
       "truncated",
       {{"with_initial", "10000000000000000015.0"}}},
      {"a total armour beyond a double",
       {{12, "1e308"}, {21, "1e308"}},
       1,
       14,
       TFaultKind::Overflow,
       V::ArmorReductionPct,
       "total_armor",
       {{"with_bonus_armor", "2.00000000000000002196E308"}}},
  };
  // After a fault the later values are empty, the faulting step has no result, and each step
  // before it has one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Explained e = Explain(c.edits, c.level);
    const TExplanation& x = e.explanation;
    EXPECT_EQ(x.explained, c.explained);
    EXPECT_EQ(e.values.written, c.explained);
    ASSERT_TRUE(x.fault.has_value());
    EXPECT_EQ(x.fault->kind, c.kind);
    EXPECT_EQ(x.fault->value, c.value);
    for (int i = c.explained; i < kReportValueCount; ++i) EXPECT_TRUE(x.values[i].empty()) << i;
    ASSERT_FALSE(x.fault->steps.empty());
    const TExplainedStep& faulting = x.fault->steps.back();
    EXPECT_EQ(faulting.name->key, c.step);
    EXPECT_EQ(faulting.result.kind, TNumberKind::None);
    StepList operands;
    for (int k = 0; k < faulting.operandCount; ++k) {
      operands.emplace_back(faulting.operands[k].name->key,
                            NumberText(faulting.operands[k].number));
    }
    EXPECT_EQ(operands, c.operands);
    // The steps before the faulting one are finished and chained as ever.
    for (size_t s = 0; s + 1 < x.fault->steps.size(); ++s) {
      EXPECT_NE(x.fault->steps[s].result.kind, TNumberKind::None);
    }
  }
}

// A box whose text does not read stops the run before any value, and the fault names the box and
// its message but no value.
TEST(Explanation, ABoxThatDoesNotConvertIsTheFault) {
  const Explained e = Explain({{14, ""}}, 1);
  ASSERT_TRUE(e.explanation.fault.has_value());
  EXPECT_EQ(e.explanation.explained, 0);
  EXPECT_EQ(e.explanation.fault->kind, TFaultKind::UnreadableInput);
  ASSERT_NE(e.explanation.fault->field, nullptr);
  EXPECT_EQ(e.explanation.fault->field->edit, 14);
  EXPECT_EQ(e.explanation.fault->message, "is not an integer");
  EXPECT_FALSE(e.explanation.fault->value.has_value());
}

// A sink that fails on one line: no step faulted, so the fault names none.
class FailingSink : public TReportSink {
 public:
  // failAt counts lines from zero; the line at that index throws.
  explicit FailingSink(size_t failAt) : failAt_(failAt) {}
  void AddLine(std::string_view) override {
    if (count_++ == failAt_) throw std::runtime_error("sink full");
  }

 private:
  size_t failAt_;
  size_t count_ = 0;
};

TEST(Explanation, ASinkFailureIsAFaultOfNoStep) {
  FailingSink sink(6);  // the line of Hp
  TReportValues values;
  TExplanation explanation;
  RunCalculation(InitialHeroInputTexts(), 1, PrimaryAttribute::Intelligence, ".", sink, values,
                 explanation);
  // The values before the failing line stay explained, and Hp, whose line failed, keeps no steps
  // although none of them faulted.
  EXPECT_EQ(explanation.explained, 10);
  ASSERT_TRUE(explanation.fault.has_value());
  EXPECT_EQ(explanation.fault->kind, TFaultKind::Other);
  EXPECT_EQ(explanation.fault->message, "sink full");
  EXPECT_FALSE(explanation.fault->value.has_value());
  EXPECT_TRUE(explanation.Steps(V::Hp).empty());
}

// The same explanation object is used for a faulting run and then a full one; the second run must
// clear the first run's fault and steps.
TEST(Explanation, AnExplanationKeptByTheCallerIsEmptiedFirst) {
  CollectingSink sink;
  TReportValues values;
  TExplanation explanation;
  RunCalculation(TextsWith({{24, "-117"}}), 1, PrimaryAttribute::Intelligence, ".", sink, values,
                 explanation);
  ASSERT_TRUE(explanation.fault.has_value());
  RunCalculation(InitialHeroInputTexts(), 6, PrimaryAttribute::Intelligence, ".", sink, values,
                 explanation);
  EXPECT_FALSE(explanation.fault.has_value());
  EXPECT_EQ(explanation.explained, kReportValueCount);
  // The first agility step must come from the level-6 run, not from the first run.
  EXPECT_EQ(KeyAndResult(explanation.Steps(V::AgiAtLevel).front(), ""),
            std::make_pair(std::string("levels_gained"), std::string("5")));
  EXPECT_EQ(explanation.Text(V::MoveSpeed), "295");
  // Six steps, as in the worked example, with none left over from the first run.
  EXPECT_EQ(explanation.Steps(V::AgiAtLevel).size(), 6u);
}

// ---------------------------------------------------------------------------
// The text writer.

TEST(ExplanationText, ShowsWhyAgilityIs23) {
  // The text starts with the level and lists each value with its numbered steps; no fault line
  // appears when nothing failed.
  const std::string text = ExplanationText(Explain({}, 6).explanation);
  const std::string agility =
      "敏捷(agi) = 23\n"
      "  1. 已升级数: 等级 − 1 = 6 − 1 = 5\n"
      "  2. 成长所得: 已升级数 × 敏捷成长 = 5 × 1.39999999999999991118(double) = "
      "6.99999999999999955591\n"
      "  3. 加初始值: 成长所得 + 初始敏捷 = 6.99999999999999955591 + 17 = 23.9999999999999995559\n"
      "  4. 截断取整: 加初始值 = 23.9999999999999995559 → 23 [截断为整数]\n"
      "  5. 取低32位: 截断取整 = 23 → 23 [回绕为32位]\n"
      "  6. 写成整数: 敏捷 = 23 → \"23\"\n";
  // The agility block is searched for anywhere, since other values are written around it.
  EXPECT_NE(text.find(agility), std::string::npos) << text;
  EXPECT_EQ(text.rfind("等级(level) = 6\n", 0), 0u);
  EXPECT_EQ(text.find("出错"), std::string::npos);
}

TEST(ExplanationText, NamesTheFaultAndItsStep) {
  // The text ends with the fault, the value that could not be computed and its steps up to the
  // faulting one; values before it are still written and later ones are not.
  const std::string text = ExplanationText(Explain({{24, "-117"}}, 1).explanation);
  const std::string fault =
      "出错: 除以零 (division by zero)\n"
      "攻击速度(attack_interval) 未能算出\n"
      "  1. 敏捷之和: 额外敏捷 + 敏捷 = 0 + 17 = 17\n"
      "  2. 攻击速度加成: 敏捷之和 + 额外攻击速度% = 17 + -117 = -100\n"
      "  3. 攻击速度加成化为小数: 攻击速度加成 ÷ 100 = -100 ÷ 100.000000000000000000 = "
      "-1.00000000000000000000\n"
      "  4. 攻击间隔的除数: 攻击速度加成化为小数 + 1 = -1.00000000000000000000 + "
      "1.00000000000000000000 = 0.00000000000000000000\n"
      "  5. 攻击间隔: 基础攻击间隔 ÷ 攻击间隔的除数 = 1.50000000000000000000(double) ÷ "
      "0.00000000000000000000 → 除以零\n";
  ASSERT_GE(text.size(), fault.size());
  EXPECT_EQ(text.substr(text.size() - fault.size()), fault) << text;
  // The armour reduction comes before the fault, so its line is present; the move speed comes
  // after it, so its line is not.
  EXPECT_NE(text.find("护甲减少伤害%(armor_reduction_pct) = 7.6\n"), std::string::npos);
  EXPECT_EQ(text.find("移动速度("), std::string::npos);
}

// A box that does not read gives only the fault line and the box's number and names.
TEST(ExplanationText, NamesTheBoxThatDidNotConvert) {
  EXPECT_EQ(ExplanationText(Explain({{14, "x"}}, 1).explanation),
            "出错: 输入无法读取 (is not an integer)\n  输入框14 额外力量 (bonus-str)\n");
}

}  // namespace
}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// RunCalculation: the statistics of one hero at one level, line by line.
//
// Every real operation is its own expression, in extended, in the order the
// statistics are defined; integer sums and products wrap at 32 bits. A value
// held as a double is rounded where it is stored and only there.
#include "report.h"

#include <exception>

#include "double_store.h"
#include "failures.h"
#include "float_text.h"
#include "fp_environment.h"
#include "int_text.h"
#include "line_buffer.h"
#include "real_to_int.h"
#include "statistics_constants.h"
#include "wrapping_int.h"

namespace dotacalc {
namespace {

constexpr int32_t kHpPerStrength = 19;
constexpr int32_t kMpPerIntelligence = 13;

Extended X(int32_t value) { return Extended(value); }
Extended X(double value) { return Extended(value); }

// A percentage as a fraction: the integer divided by 100 in extended.
Extended Percent(int32_t pct) { return X(pct) / kHundred; }

// Initial value plus growth per level above 1, truncated; the low 32 bits
// of the wide result are kept.
int32_t AttributeAtLevel(int32_t initial, double growth, int32_t level) {
  const int32_t levelsGained = WrapSub(level, 1);
  Extended value = X(levelsGained) * X(growth);
  value = value + X(initial);
  return LowWord(TruncToInt(value));
}

struct PrimaryPair {
  int32_t atLevel;
  int32_t initial;
  int32_t bonus;
};

PrimaryPair PrimaryValues(const THeroInputs& in, const THeroStats& st) {
  switch (in.Primary) {
    case PrimaryAttribute::Strength: return {st.StrAtLevel, in.InitialStr, in.BonusStr};
    case PrimaryAttribute::Agility: return {st.AgiAtLevel, in.InitialAgi, in.BonusAgi};
    case PrimaryAttribute::Intelligence: break;
  }
  return {st.IntAtLevel, in.InitialInt, in.BonusInt};
}

double ArmorBase(const THeroInputs& in, const THeroStats& st) {
  const Extended defense = X(in.InitialDefense) - kOne;
  const Extended fromAgility = X(st.AgiAtLevel) * kArmorPerAgility;
  return StoreAsDouble(defense + fromAgility);
}

// The fraction of magic damage resisted, held as a double.
double MagicResistFraction(const THeroInputs& in) {
  Extended item = Percent(in.ItemMagicResistPct);
  item = kOne - item;
  item = item * kMagicLetThrough;
  Extended skill = Percent(in.SkillMagicResistPct);
  skill = kOne - skill;
  const Extended letThrough = item * skill;
  return StoreAsDouble(kOne - letThrough);
}

int64_t DamageBonus(const THeroInputs& in, const THeroStats& st, int32_t primaryBonus) {
  Extended value = X(WrapAdd(st.DamageMin, st.DamageMax)) * kHalf;
  value = value + X(primaryBonus);
  value = value * Percent(in.BonusBaseDamagePct);
  value = value + X(in.BonusDamage);
  value = value + X(primaryBonus);
  return RoundToInt(value);
}

int32_t HitPoints(const THeroInputs& in, const THeroStats& st) {
  int32_t hp = WrapMul(kHpPerStrength, st.StrAtLevel);
  hp = WrapAdd(hp, in.BaseHp);
  hp = WrapAdd(hp, WrapMul(kHpPerStrength, in.BonusStr));
  return WrapAdd(hp, in.BonusHp);
}

int32_t Mana(const THeroInputs& in, const THeroStats& st) {
  int32_t mp = WrapMul(kMpPerIntelligence, st.IntAtLevel);
  mp = WrapAdd(mp, WrapMul(kMpPerIntelligence, in.BonusInt));
  return WrapAdd(mp, in.BonusMp);
}

Extended ArmorBonus(const THeroInputs& in) {
  const Extended fromAgility = X(in.BonusAgi) * kArmorPerAgility;
  return fromAgility + X(in.BonusArmor);
}

// Not the sum of the two numbers shown: the agility part joins the base
// first, the extra armour last, and the total is held as a double.
double ArmorTotal(const THeroInputs& in, const THeroStats& st) {
  Extended total = X(in.BonusAgi) * kArmorPerAgility;
  total = total + X(st.ArmorBase);
  total = total + X(in.BonusArmor);
  return StoreAsDouble(total);
}

Extended ArmorReductionPct(double armorTotal) {
  const Extended numerator = kSix * X(armorTotal);
  Extended divisor = kArmorReduction * X(armorTotal);
  divisor = divisor + kOne;
  return numerator / divisor;
}

Extended AttackInterval(const THeroInputs& in, const THeroStats& st) {
  int32_t speed = WrapAdd(in.BonusAgi, st.AgiAtLevel);
  speed = WrapAdd(speed, in.BonusAttackSpeedPct);
  Extended divisor = Percent(speed);
  divisor = divisor + kOne;
  if (divisor == Extended()) {
    if (in.BaseAttackInterval == 0.0) {
      throw FloatingPointFault(FloatingPointFault::Kind::InvalidOperation, "0/0");
    }
    throw FloatingPointFault(FloatingPointFault::Kind::DivisionByZero, "division by zero");
  }
  return X(in.BaseAttackInterval) / divisor;
}

int64_t MoveSpeed(const THeroInputs& in) {
  Extended factor = Percent(in.BonusMoveSpeedPct);
  factor = factor + kOne;
  const int32_t flat = WrapAdd(in.InitialMoveSpeed, in.BonusMoveSpeed);
  return RoundToInt(factor * X(flat));
}

Extended HpRegen(const THeroInputs& in, const THeroStats& st) {
  Extended regen = X(WrapAdd(in.BonusStr, st.StrAtLevel)) * kHpRegenPerStrength;
  regen = regen + kBaseHpRegen;
  return regen + X(in.BonusHpRegen);
}

Extended MpRegen(const THeroInputs& in, const THeroStats& st) {
  Extended regen = Percent(in.BonusMpRegenPct);
  regen = regen + kOne;
  regen = regen * X(WrapAdd(st.IntAtLevel, in.BonusInt));
  regen = regen * kMpRegenPerIntelligence;
  regen = regen + kBaseMpRegen;
  return regen + X(in.BonusMpRegen);
}

// A number of a line and the text it takes: an integer, or a real in the
// general form or with a count of decimals.
struct LineValue {
  enum class Form { Integer, General, Fixed };
  Form form;
  int64_t integer = 0;
  Extended real;
  int decimals = 0;
};

LineValue IntValue(int64_t value) { return {LineValue::Form::Integer, value, {}, 0}; }
LineValue GeneralValue(Extended x) { return {LineValue::Form::General, 0, x, 0}; }
LineValue FixedValue(Extended x, int decimals) { return {LineValue::Form::Fixed, 0, x, decimals}; }

// Appends the text of `value` to `out` with `separator`; returns the offset
// in `out` at which the separator was written, std::string::npos when the
// text holds none.
size_t AppendValue(LineBuffer& out, const LineValue& value, std::string_view separator) {
  switch (value.form) {
    case LineValue::Form::Integer: AppendIntText(out, value.integer); return std::string::npos;
    case LineValue::Form::General: return AppendGeneralFloatText(out, value.real, separator);
    case LineValue::Form::Fixed:
      return AppendFixedFloatText(out, value.real, value.decimals, 2, separator);
  }
  return std::string::npos;
}

// Empties the record, keeping the buffers of its texts for this report.
void Empty(TReportValues& values) {
  for (TReportValueText& slot : values.values) {
    slot.text.clear();
    slot.separatorAt = std::string::npos;
    slot.separatorSize = 0;
  }
  values.written = 0;
  values.failed = false;
}

// Appends the lines and, when a record is asked for, records their values.
// A value's text is written into the line and copied from there into the
// record, so the two cannot differ; the count of written values moves on
// only once the sink has taken the line. Every line is built in one buffer
// kept for the whole report, with the one separator the report was given.
class TReportWriter {
 public:
  // `values` may be null: the lines alone are wanted.
  TReportWriter(TReportSink& sink, TReportValues* values, std::string_view separator)
      : sink_(sink), values_(values), separator_(separator) {}

  // "label value tail", as in "Hp:435" or "1等级时英雄".
  void Line(std::string_view label, ReportValue value, const LineValue& text,
            std::string_view tail = {}) {
    Start(label);
    Put(value, text);
    line_.append(tail);
    Append(value);
  }

  // "label first+second", as in "力量:15+0".
  void PairLine(std::string_view label, ReportValue first, const LineValue& firstText,
                ReportValue second, const LineValue& secondText) {
    Start(label);
    Put(first, firstText);
    line_.push_back('+');
    Put(second, secondText);
    Append(second);
  }

  // "攻击力:min～max+bonus".
  void DamageLine(int32_t min, int32_t max, int64_t bonus) {
    Start("攻击力:");
    Put(ReportValue::DamageMin, IntValue(min));
    line_.append("～");
    Put(ReportValue::DamageMax, IntValue(max));
    line_.push_back('+');
    Put(ReportValue::DamageBonus, IntValue(bonus));
    Append(ReportValue::DamageBonus);
  }

  void Separator() { sink_.AddLine(ReportSeparator); }

  void ErrorMessage() { sink_.AddLine(ReportErrorMessage); }

 private:
  // The line emptied and begun with `text`.
  void Start(std::string_view text) {
    line_.clear();
    line_.append(text);
  }

  // Appends the value's text to the line and, with a record, copies it there.
  void Put(ReportValue value, const LineValue& text) {
    const size_t start = line_.size();
    const size_t separatorAt = AppendValue(line_, text, separator_);
    if (values_ == nullptr) return;
    TReportValueText& slot = values_->values[static_cast<size_t>(value)];
    slot.text.assign(line_.view().substr(start));
    if (separatorAt != std::string::npos) {
      slot.separatorAt = separatorAt - start;
      slot.separatorSize = separator_.size();
    }
  }

  void Append(ReportValue lastOfLine) {
    sink_.AddLine(line_.view());
    if (values_ != nullptr) values_->written = static_cast<int>(lastOfLine) + 1;
  }

  TReportSink& sink_;
  TReportValues* values_;
  std::string_view separator_;
  LineBuffer line_;
};

// The statistics and the lines of inputs read without a failure; a fault
// of the arithmetic propagates.
void AppendReport(const THeroInputs& in, TReportWriter& out) {
  THeroStats st;
  st.StrAtLevel = AttributeAtLevel(in.InitialStr, in.StrGrowth, in.Level);
  st.AgiAtLevel = AttributeAtLevel(in.InitialAgi, in.AgiGrowth, in.Level);
  st.IntAtLevel = AttributeAtLevel(in.InitialInt, in.IntGrowth, in.Level);
  const PrimaryPair primaryValues = PrimaryValues(in, st);
  const int32_t gained = WrapSub(primaryValues.atLevel, primaryValues.initial);
  st.DamageMin = WrapAdd(in.InitialDamageMin, gained);
  st.DamageMax = WrapAdd(in.InitialDamageMax, gained);
  st.ArmorBase = ArmorBase(in, st);
  const double magicResistFraction = MagicResistFraction(in);

  using V = ReportValue;
  out.Separator();
  out.Line("", V::Level, IntValue(in.Level), "等级时英雄");
  out.PairLine("力量:", V::StrAtLevel, IntValue(st.StrAtLevel), V::BonusStr, IntValue(in.BonusStr));
  out.PairLine("敏捷:", V::AgiAtLevel, IntValue(st.AgiAtLevel), V::BonusAgi, IntValue(in.BonusAgi));
  out.PairLine("智力:", V::IntAtLevel, IntValue(st.IntAtLevel), V::BonusInt, IntValue(in.BonusInt));

  st.DamageBonus = DamageBonus(in, st, primaryValues.bonus);
  out.DamageLine(st.DamageMin, st.DamageMax, st.DamageBonus);

  st.Hp = HitPoints(in, st);
  st.Mp = Mana(in, st);
  out.Line("Hp:", V::Hp, IntValue(st.Hp));
  out.Line("Mp:", V::Mp, IntValue(st.Mp));

  st.ArmorBonus = ArmorBonus(in);
  out.PairLine("护甲:", V::ArmorBase, GeneralValue(X(st.ArmorBase)), V::ArmorBonus,
               GeneralValue(st.ArmorBonus));

  st.ArmorTotal = ArmorTotal(in, st);
  st.ArmorReductionPct = ArmorReductionPct(st.ArmorTotal);
  out.Line("护甲减少伤害:", V::ArmorReductionPct, FixedValue(st.ArmorReductionPct, 1), "%");

  st.AttackInterval = AttackInterval(in, st);
  out.Line("攻击速度:", V::AttackInterval, FixedValue(st.AttackInterval, 2));

  st.MoveSpeed = MoveSpeed(in);
  out.Line("移动速度:", V::MoveSpeed, IntValue(st.MoveSpeed));

  st.HpRegen = HpRegen(in, st);
  out.Line("生命回复速度:", V::HpRegen, GeneralValue(st.HpRegen));

  st.MpRegen = MpRegen(in, st);
  out.Line("魔法回复速度:", V::MpRegen, GeneralValue(st.MpRegen));

  st.MagicResistPct = X(magicResistFraction) * kHundred;
  out.Line("魔法抗性:", V::MagicResistPct, FixedValue(st.MagicResistPct, 1), "%");
}

// The calculation with or without a record of its values.
void Calculate(const THeroInputReading& reading, int32_t level, PrimaryAttribute primary,
               std::string_view separator, TReportSink& sink, TReportValues* values) {
  TReportWriter out(sink, values, separator);
  if (!reading.failure) {
    try {
      THeroInputs in = reading.inputs;
      in.Level = level;
      in.Primary = primary;
      AppendReport(in, out);
      return;
    } catch (...) {
    }
  }
  if (values != nullptr) values->failed = true;
  ResetFloatingPointEnvironment();
  out.Separator();
  out.ErrorMessage();
}

// The reading of the texts; a failure that is no fault of the texts (no
// memory) counts as a failed reading all the same.
THeroInputReading ReadingOf(const THeroInputTexts& texts, std::string_view separator) {
  try {
    return ReadHeroInputs(texts, separator);
  } catch (...) {
    THeroInputReading failed;
    failed.failure = HeroInputFailure{&kHeroInputFields.front(), "could not be read"};
    return failed;
  }
}

}  // namespace

void RunCalculation(const THeroInputReading& reading, int32_t level, PrimaryAttribute primary,
                    std::string_view separator, TReportSink& sink, TReportValues& values) {
  Empty(values);
  Calculate(reading, level, primary, separator, sink, &values);
}

void RunCalculation(const THeroInputReading& reading, int32_t level, PrimaryAttribute primary,
                    std::string_view separator, TReportSink& sink) {
  Calculate(reading, level, primary, separator, sink, nullptr);
}

void RunCalculation(const THeroInputTexts& texts, int32_t level, PrimaryAttribute primary,
                    std::string_view separator, TReportSink& sink, TReportValues& values) {
  RunCalculation(ReadingOf(texts, separator), level, primary, separator, sink, values);
}

void RunCalculation(const THeroInputTexts& texts, int32_t level, PrimaryAttribute primary,
                    std::string_view separator, TReportSink& sink) {
  RunCalculation(ReadingOf(texts, separator), level, primary, separator, sink);
}

}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// The formulas of the statistics: for each statistic of the registry
// (core/statistics.h) its formula, TFormula<value>, written with the step
// helpers of core/report_steps.h, and what each formula declares
// (kFormulaFacts) for the checks of the report's order. A new statistic a
// line shows is declared in the registry and given its formula here; a new
// derived statistic is declared, formula and all, in
// core/derived_statistics.h alone, which this file reads.
//
// Internal to the report: included by core/report.cpp alone, so that the
// formulas are compiled in that one translation unit with the lines that
// write them; their anonymous namespace keeps them out of every other. No
// other file includes it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "failures.h"
#include "hero_inputs.h"
#include "report.h"
#include "report_names.h"
#include "report_steps.h"
#include "report_values.h"
#include "statistics.h"
#include "statistics_constants.h"
#include "step_recorder.h"

namespace dotacalc {
namespace {

constexpr int32_t kHpPerStrength = 19;
constexpr int32_t kMpPerIntelligence = 13;

// ---------------------------------------------------------------------------
// The statistics.

// The names of one attribute's boxes.
struct AttributeNames {
  const N& initial;
  const N& growth;
};

constexpr AttributeNames kStrNames{kInitialStr, kStrGrowth};
constexpr AttributeNames kAgiNames{kInitialAgi, kAgiGrowth};
constexpr AttributeNames kIntNames{kInitialInt, kIntGrowth};

// Initial value plus growth per level above 1, truncated; the low 32 bits
// of the wide result are kept. Agility 17 + 1.4 at level 6 is 23.
template <typename Steps>
int32_t AttributeAtLevel(Steps& steps, const AttributeNames& names, int32_t initial, double growth,
                         int32_t level) {
  const int32_t levelsGained =
      Sub32(steps, kLevelsGained, Int(ValueName(V::Level), level), Int(kOneName, 1));
  Extended value = Mul(steps, kGrowthGained, FromInt(kLevelsGained, levelsGained),
                       FromDouble(names.growth, growth));
  value = Add(steps, kWithInitial, Real(kGrowthGained, value), FromInt(names.initial, initial));
  const int64_t truncated = Truncate(steps, kTruncated, Real(kWithInitial, value));
  return Low32(steps, kLowWord, Int(kTruncated, truncated));
}

// The primary attribute at the level, its initial value and its bonus,
// with their names: for intelligence at level 6 of the default hero
// {35, 22, 0, int, initial_int, bonus_int}.
struct PrimaryPair {
  int32_t atLevel;
  int32_t initial;
  int32_t bonus;
  const N* atLevelName;
  const N* initialName;
  const N* bonusName;
};

[[gnu::always_inline]] inline PrimaryPair PrimaryValues(const THeroInputs& in,
                                                        const THeroStats& st) {
  switch (in.Primary) {
    case PrimaryAttribute::Strength:
      return {st.StrAtLevel, in.InitialStr,          in.BonusStr, &ValueName(V::StrAtLevel),
              &kInitialStr,  &ValueName(V::BonusStr)};
    case PrimaryAttribute::Agility:
      return {st.AgiAtLevel, in.InitialAgi,          in.BonusAgi, &ValueName(V::AgiAtLevel),
              &kInitialAgi,  &ValueName(V::BonusAgi)};
    case PrimaryAttribute::Intelligence:
      break;
  }
  return {st.IntAtLevel, in.InitialInt,          in.BonusInt, &ValueName(V::IntAtLevel),
          &kInitialInt,  &ValueName(V::BonusInt)};
}

// The initial defence less 1 plus 0.14 per point of agility, held as a
// double: 2.22000000000000019540 at level 6 of the default hero.
template <typename Steps>
double ArmorBase(Steps& steps, const THeroInputs& in, const THeroStats& st) {
  const Extended defense =
      Sub(steps, kDefenseMinusOne, FromDouble(kInitialDefense, in.InitialDefense),
          Real(kOneName, kOne));
  const Extended fromAgility =
      Mul(steps, kArmorFromAgi, FromInt(ValueName(V::AgiAtLevel), st.AgiAtLevel),
          Real(kArmorPerAgilityName, kArmorPerAgility));
  const Extended sum =
      Add(steps, kArmorSum, Real(kDefenseMinusOne, defense), Real(kArmorFromAgi, fromAgility));
  return ToDouble(steps, kArmorAsDouble, Real(kArmorSum, sum));
}

// The fraction of magic damage resisted, held as a double: 0.25 without
// items or skills (1 - 0.75).
template <typename Steps>
double MagicResistFraction(Steps& steps, const THeroInputs& in) {
  Extended item = Percent(steps, kItemResistFraction, kItemMagicResistPct, in.ItemMagicResistPct);
  item = Sub(steps, kItemLetThrough, Real(kOneName, kOne), Real(kItemResistFraction, item));
  item = Mul(steps, kBaseLetThrough, Real(kItemLetThrough, item),
             Real(kMagicLetThroughName, kMagicLetThrough));
  Extended skill =
      Percent(steps, kSkillResistFraction, kSkillMagicResistPct, in.SkillMagicResistPct);
  skill = Sub(steps, kSkillLetThrough, Real(kOneName, kOne), Real(kSkillResistFraction, skill));
  const Extended letThrough =
      Mul(steps, kLetThrough, Real(kBaseLetThrough, item), Real(kSkillLetThrough, skill));
  const Extended resisted =
      Sub(steps, kResisted, Real(kOneName, kOne), Real(kLetThrough, letThrough));
  return ToDouble(steps, kResistedAsDouble, Real(kResisted, resisted));
}

// The bonus damage: the range's mean plus the primary bonus, scaled by the
// base damage percentage, plus the bonus damage and the primary bonus once
// more, rounded ties to even; 0 for the default hero.
template <typename Steps>
int64_t DamageBonus(Steps& steps, const THeroInputs& in, const THeroStats& st,
                    const PrimaryPair& primary) {
  const int32_t minPlusMax = Add32(steps, kMinPlusMax, Int(ValueName(V::DamageMin), st.DamageMin),
                                   Int(ValueName(V::DamageMax), st.DamageMax));
  Extended value = Mul(steps, kAverage, FromInt(kMinPlusMax, minPlusMax), Real(kHalfName, kHalf));
  value = Add(steps, kWithPrimaryBonus, Real(kAverage, value),
              FromInt(*primary.bonusName, primary.bonus));
  const Extended fraction =
      Percent(steps, kBaseDamageFraction, kBonusBaseDamagePct, in.BonusBaseDamagePct);
  value = Mul(steps, kBaseDamageScaled, Real(kWithPrimaryBonus, value),
              Real(kBaseDamageFraction, fraction));
  value = Add(steps, kWithBonusDamage, Real(kBaseDamageScaled, value),
              FromInt(kBonusDamage, in.BonusDamage));
  value = Add(steps, kWithPrimaryBonusAgain, Real(kWithBonusDamage, value),
              FromInt(*primary.bonusName, primary.bonus));
  return RoundEven(steps, kRounded, Real(kWithPrimaryBonusAgain, value));
}

// 19 per point of strength and of bonus strength, plus the base and the
// bonus hit points, wrapping at 32 bits: 435 at level 1 of the default hero.
template <typename Steps>
int32_t HitPoints(Steps& steps, const THeroInputs& in, const THeroStats& st) {
  int32_t hp = Mul32(steps, kHpFromStr, Int(kHpPerStrengthName, kHpPerStrength),
                     Int(ValueName(V::StrAtLevel), st.StrAtLevel));
  hp = Add32(steps, kWithBaseHp, Int(kHpFromStr, hp), Int(kBaseHp, in.BaseHp));
  const int32_t fromBonus = Mul32(steps, kHpFromBonusStr, Int(kHpPerStrengthName, kHpPerStrength),
                                  Int(ValueName(V::BonusStr), in.BonusStr));
  hp = Add32(steps, kWithBonusStrHp, Int(kWithBaseHp, hp), Int(kHpFromBonusStr, fromBonus));
  return Add32(steps, kWithBonusHp, Int(kWithBonusStrHp, hp), Int(kBonusHp, in.BonusHp));
}

// 13 per point of intelligence and of bonus intelligence, plus the bonus
// mana, wrapping at 32 bits: 286 at level 1 of the default hero.
template <typename Steps>
int32_t Mana(Steps& steps, const THeroInputs& in, const THeroStats& st) {
  int32_t mp = Mul32(steps, kMpFromInt, Int(kMpPerIntelligenceName, kMpPerIntelligence),
                     Int(ValueName(V::IntAtLevel), st.IntAtLevel));
  const int32_t fromBonus =
      Mul32(steps, kMpFromBonusInt, Int(kMpPerIntelligenceName, kMpPerIntelligence),
            Int(ValueName(V::BonusInt), in.BonusInt));
  mp = Add32(steps, kWithBonusIntMp, Int(kMpFromInt, mp), Int(kMpFromBonusInt, fromBonus));
  return Add32(steps, kWithBonusMp, Int(kWithBonusIntMp, mp), Int(kBonusMp, in.BonusMp));
}

// 0.14 per point of bonus agility plus the bonus armour: 4.9 for 10 and 3.5.
template <typename Steps>
Extended ArmorBonus(Steps& steps, const THeroInputs& in) {
  const Extended fromAgility =
      Mul(steps, kArmorFromBonusAgi, FromInt(ValueName(V::BonusAgi), in.BonusAgi),
          Real(kArmorPerAgilityName, kArmorPerAgility));
  return Add(steps, kWithBonusArmor, Real(kArmorFromBonusAgi, fromAgility),
             FromDouble(kBonusArmor, in.BonusArmor));
}

// Not the sum of the two numbers shown: the agility part joins the base
// first, the extra armour last, and the total is held as a double (and
// faults beyond one). 1.37999999999999989342 at level 1 of the default hero.
template <typename Steps>
double ArmorTotal(Steps& steps, const THeroInputs& in, const THeroStats& st) {
  Extended total = Mul(steps, kArmorFromBonusAgi, FromInt(ValueName(V::BonusAgi), in.BonusAgi),
                       Real(kArmorPerAgilityName, kArmorPerAgility));
  total = Add(steps, kWithArmor, Real(kArmorFromBonusAgi, total),
              FromDouble(ValueName(V::ArmorBase), st.ArmorBase));
  total =
      Add(steps, kWithBonusArmor, Real(kWithArmor, total), FromDouble(kBonusArmor, in.BonusArmor));
  return ToDouble(steps, kTotalArmor, Real(kWithBonusArmor, total));
}

// 6 x armour / (0.06 x armour + 1), the percentage of physical damage the
// armour takes off: 7.64684152198005117219 for the armour 1.38 held as a
// double.
template <typename Steps>
Extended ArmorReductionPct(Steps& steps, double armorTotal) {
  const Extended numerator =
      Mul(steps, kReductionNumerator, Real(kSixName, kSix), FromDouble(kTotalArmor, armorTotal));
  Extended divisor = Mul(steps, kReductionDivisorPart, Real(kArmorReductionName, kArmorReduction),
                         FromDouble(kTotalArmor, armorTotal));
  divisor =
      Add(steps, kReductionDivisor, Real(kReductionDivisorPart, divisor), Real(kOneName, kOne));
  return Div(steps, kReduction, Real(kReductionNumerator, numerator),
             Real(kReductionDivisor, divisor));
}

// The base interval over 1 + (bonus agility + agility + bonus attack speed)
// / 100; a divisor of zero faults (0/0 with a zero base). 1.5 / 1.17 at
// level 1 of the default hero, 1.28205128205128205136.
template <typename Steps>
Extended AttackInterval(Steps& steps, const THeroInputs& in, const THeroStats& st) {
  int32_t speed = Add32(steps, kAgiSum, Int(ValueName(V::BonusAgi), in.BonusAgi),
                        Int(ValueName(V::AgiAtLevel), st.AgiAtLevel));
  speed = Add32(steps, kAttackSpeed, Int(kAgiSum, speed),
                Int(kBonusAttackSpeedPct, in.BonusAttackSpeedPct));
  Extended divisor = Percent(steps, kAttackSpeedFraction, kAttackSpeed, speed);
  divisor = Add(steps, kIntervalDivisor, Real(kAttackSpeedFraction, divisor), Real(kOneName, kOne));
  // The division's step is begun before the test, so that a zero divisor
  // is explained as the step it stops.
  const Arg base = FromDouble(kBaseAttackInterval, in.BaseAttackInterval);
  if constexpr (Steps::kRecords) {
    const Arg divisorArg = Real(kIntervalDivisor, divisor);
    steps.Start(kInterval, TStepOperation::Divide, base, &divisorArg);
  }
  if (divisor == Extended()) {
    if (in.BaseAttackInterval == 0.0) {
      throw FloatingPointFault(FloatingPointFault::Kind::InvalidOperation, "0/0");
    }
    throw FloatingPointFault(FloatingPointFault::Kind::DivisionByZero, "division by zero");
  }
  const Extended interval = base.number.real / divisor;
  if constexpr (Steps::kRecords) steps.FinishReal(TNumberKind::Extended, interval);
  return interval;
}

// (1 + bonus percentage / 100) x (initial + bonus move speed), rounded ties
// to even: 1.1 x 295 = 324.5 gives 324.
template <typename Steps>
int64_t MoveSpeed(Steps& steps, const THeroInputs& in) {
  Extended factor = Percent(steps, kMoveSpeedFraction, kBonusMoveSpeedPct, in.BonusMoveSpeedPct);
  factor = Add(steps, kMoveSpeedFactor, Real(kMoveSpeedFraction, factor), Real(kOneName, kOne));
  const int32_t flat = Add32(steps, kFlatMoveSpeed, Int(kInitialMoveSpeed, in.InitialMoveSpeed),
                             Int(kBonusMoveSpeed, in.BonusMoveSpeed));
  const Extended speed =
      Mul(steps, kMoveSpeedProduct, Real(kMoveSpeedFactor, factor), FromInt(kFlatMoveSpeed, flat));
  return RoundEven(steps, kRounded, Real(kMoveSpeedProduct, speed));
}

// 0.03 per point of strength with its bonus, plus 0.25, plus the bonus
// regeneration: 0.699999999999999999989 at level 1 of the default hero.
template <typename Steps>
Extended HpRegen(Steps& steps, const THeroInputs& in, const THeroStats& st) {
  const int32_t strength = Add32(steps, kStrSum, Int(ValueName(V::BonusStr), in.BonusStr),
                                 Int(ValueName(V::StrAtLevel), st.StrAtLevel));
  Extended regen = Mul(steps, kHpRegenFromStr, FromInt(kStrSum, strength),
                       Real(kHpRegenPerStrengthName, kHpRegenPerStrength));
  regen = Add(steps, kWithBaseHpRegen, Real(kHpRegenFromStr, regen),
              Real(kBaseHpRegenName, kBaseHpRegen));
  return Add(steps, kWithBonusHpRegen, Real(kWithBaseHpRegen, regen),
             FromInt(kBonusHpRegen, in.BonusHpRegen));
}

// (1 + bonus percentage / 100) x (intelligence + bonus) x 0.04 + 0.01, plus
// the bonus regeneration: 0.889999999999999999987 at level 1 of the default
// hero.
template <typename Steps>
Extended MpRegen(Steps& steps, const THeroInputs& in, const THeroStats& st) {
  Extended regen = Percent(steps, kMpRegenFraction, kBonusMpRegenPct, in.BonusMpRegenPct);
  regen = Add(steps, kMpRegenFactor, Real(kMpRegenFraction, regen), Real(kOneName, kOne));
  const int32_t intelligence = Add32(steps, kIntSum, Int(ValueName(V::IntAtLevel), st.IntAtLevel),
                                     Int(ValueName(V::BonusInt), in.BonusInt));
  regen = Mul(steps, kTimesInt, Real(kMpRegenFactor, regen), FromInt(kIntSum, intelligence));
  regen = Mul(steps, kTimesRate, Real(kTimesInt, regen),
              Real(kMpRegenPerIntelligenceName, kMpRegenPerIntelligence));
  regen =
      Add(steps, kWithBaseMpRegen, Real(kTimesRate, regen), Real(kBaseMpRegenName, kBaseMpRegen));
  return Add(steps, kWithBonusMpRegen, Real(kWithBaseMpRegen, regen),
             FromDouble(kBonusMpRegen, in.BonusMpRegen));
}

TReportNumber IntegerOf(int64_t value) { return {TStatisticKind::Integer, value, {}}; }
TReportNumber RealOf(Extended value) { return {TStatisticKind::Real, 0, value}; }

// ---------------------------------------------------------------------------
// The formulas: one for each statistic of the registry, TFormula<value>.
// Each says which statistics it takes (kTakes), how it computes its value
// into the hero's statistics with the step helpers (Compute), and the
// number the report writes (Number). A value the boxes give (the level and
// the bonus attributes) is computed by nothing: kFromBoxes. A formula with
// a part computed before the first line (the magic resistance) has it in
// Begin. The order they are computed in is kReportOrder, below.

// The statistics a formula reads, besides the boxes.
struct TTakes {
  std::array<ReportValue, 3> values{};
  int count = 0;
};

template <ReportValue value>
struct TFormula;

// What every formula is, unless it says otherwise: computed, taking no
// statistic.
struct TComputed {
  static constexpr bool kFromBoxes = false;
  static constexpr TTakes kTakes{};
};
// A derived statistic (core/derived_statistics.h): computed after the
// report when asked for, its Compute giving the number it writes.
struct TDerived : TComputed {};
// A value the boxes give.
struct TFromBoxes {
  static constexpr bool kFromBoxes = true;
  static constexpr TTakes kTakes{};
};

// The level, as the report was asked for it.
template <>
struct TFormula<V::Level> : TFromBoxes {
  static TReportNumber Number(const THeroInputs& in, const THeroStats&) {
    return IntegerOf(in.Level);
  }
};

// An attribute at the level (AttributeAtLevel): agility 17 + 1.4 at level
// 6 is 23.
template <>
struct TFormula<V::StrAtLevel> : TComputed {
  template <typename Steps>
  static void Compute(Steps& steps, const THeroInputs& in, THeroStats& st) {
    st.StrAtLevel = AttributeAtLevel(steps, kStrNames, in.InitialStr, in.StrGrowth, in.Level);
  }
  static TReportNumber Number(const THeroInputs&, const THeroStats& st) {
    return IntegerOf(st.StrAtLevel);
  }
};

template <>
struct TFormula<V::AgiAtLevel> : TComputed {
  template <typename Steps>
  static void Compute(Steps& steps, const THeroInputs& in, THeroStats& st) {
    st.AgiAtLevel = AttributeAtLevel(steps, kAgiNames, in.InitialAgi, in.AgiGrowth, in.Level);
  }
  static TReportNumber Number(const THeroInputs&, const THeroStats& st) {
    return IntegerOf(st.AgiAtLevel);
  }
};

template <>
struct TFormula<V::IntAtLevel> : TComputed {
  template <typename Steps>
  static void Compute(Steps& steps, const THeroInputs& in, THeroStats& st) {
    st.IntAtLevel = AttributeAtLevel(steps, kIntNames, in.InitialInt, in.IntGrowth, in.Level);
  }
  static TReportNumber Number(const THeroInputs&, const THeroStats& st) {
    return IntegerOf(st.IntAtLevel);
  }
};

// A bonus attribute, as its box gives it: BonusStr 6 is 6.
template <>
struct TFormula<V::BonusStr> : TFromBoxes {
  static TReportNumber Number(const THeroInputs& in, const THeroStats&) {
    return IntegerOf(in.BonusStr);
  }
};

template <>
struct TFormula<V::BonusAgi> : TFromBoxes {
  static TReportNumber Number(const THeroInputs& in, const THeroStats&) {
    return IntegerOf(in.BonusAgi);
  }
};

template <>
struct TFormula<V::BonusInt> : TFromBoxes {
  static TReportNumber Number(const THeroInputs& in, const THeroStats&) {
    return IntegerOf(in.BonusInt);
  }
};

// The primary attribute's gain over its initial value, the first step of
// both ends of the damage range: 13 for intelligence 35 over 22.
template <typename Steps>
[[gnu::always_inline]] inline int32_t PrimaryGained(Steps& steps, const THeroInputs& in,
                                                    const THeroStats& st) {
  const PrimaryPair primary = PrimaryValues(in, st);
  return Sub32(steps, kPrimaryGained, Int(*primary.atLevelName, primary.atLevel),
               Int(*primary.initialName, primary.initial));
}

// The ends of the damage range: the initial ends plus the primary
// attribute's gain, wrapping at 32 bits; 44 and 56 at level 1 of the
// default hero.
template <>
struct TFormula<V::DamageMin> : TComputed {
  static constexpr TTakes kTakes{{V::StrAtLevel, V::AgiAtLevel, V::IntAtLevel}, 3};
  template <typename Steps>
  static void Compute(Steps& steps, const THeroInputs& in, THeroStats& st) {
    const int32_t gained = PrimaryGained(steps, in, st);
    st.DamageMin = Add32(steps, kDamageMinSum, Int(kInitialDamageMin, in.InitialDamageMin),
                         Int(kPrimaryGained, gained));
  }
  static TReportNumber Number(const THeroInputs&, const THeroStats& st) {
    return IntegerOf(st.DamageMin);
  }
};

template <>
struct TFormula<V::DamageMax> : TComputed {
  static constexpr TTakes kTakes{{V::StrAtLevel, V::AgiAtLevel, V::IntAtLevel}, 3};
  template <typename Steps>
  static void Compute(Steps& steps, const THeroInputs& in, THeroStats& st) {
    const int32_t gained = PrimaryGained(steps, in, st);
    st.DamageMax = Add32(steps, kDamageMaxSum, Int(kInitialDamageMax, in.InitialDamageMax),
                         Int(kPrimaryGained, gained));
  }
  static TReportNumber Number(const THeroInputs&, const THeroStats& st) {
    return IntegerOf(st.DamageMax);
  }
};

// The bonus damage (DamageBonus): 0 for the default hero.
template <>
struct TFormula<V::DamageBonus> : TComputed {
  static constexpr TTakes kTakes{{V::DamageMin, V::DamageMax}, 2};
  template <typename Steps>
  static void Compute(Steps& steps, const THeroInputs& in, THeroStats& st) {
    st.DamageBonus = DamageBonus(steps, in, st, PrimaryValues(in, st));
  }
  static TReportNumber Number(const THeroInputs&, const THeroStats& st) {
    return IntegerOf(st.DamageBonus);
  }
};

// Hit points (HitPoints): 435 at level 1 of the default hero.
template <>
struct TFormula<V::Hp> : TComputed {
  static constexpr TTakes kTakes{{V::StrAtLevel}, 1};
  template <typename Steps>
  static void Compute(Steps& steps, const THeroInputs& in, THeroStats& st) {
    st.Hp = HitPoints(steps, in, st);
  }
  static TReportNumber Number(const THeroInputs&, const THeroStats& st) { return IntegerOf(st.Hp); }
};

// Mana (Mana): 286 at level 1 of the default hero.
template <>
struct TFormula<V::Mp> : TComputed {
  static constexpr TTakes kTakes{{V::IntAtLevel}, 1};
  template <typename Steps>
  static void Compute(Steps& steps, const THeroInputs& in, THeroStats& st) {
    st.Mp = Mana(steps, in, st);
  }
  static TReportNumber Number(const THeroInputs&, const THeroStats& st) { return IntegerOf(st.Mp); }
};

// The armour a hero has of itself, held as a double (ArmorBase): 1.38 at
// level 1 of the default hero.
template <>
struct TFormula<V::ArmorBase> : TComputed {
  static constexpr TTakes kTakes{{V::AgiAtLevel}, 1};
  template <typename Steps>
  static void Compute(Steps& steps, const THeroInputs& in, THeroStats& st) {
    st.ArmorBase = ArmorBase(steps, in, st);
  }
  static TReportNumber Number(const THeroInputs&, const THeroStats& st) {
    return RealOf(X(st.ArmorBase));
  }
};

// The armour of bonus agility and items (ArmorBonus): 4.9 for 10 and 3.5.
template <>
struct TFormula<V::ArmorBonus> : TComputed {
  template <typename Steps>
  static void Compute(Steps& steps, const THeroInputs& in, THeroStats& st) {
    st.ArmorBonus = ArmorBonus(steps, in);
  }
  static TReportNumber Number(const THeroInputs&, const THeroStats& st) {
    return RealOf(st.ArmorBonus);
  }
};

// The damage the total armour takes off, its total computed as its own
// steps (ArmorTotal, ArmorReductionPct): 7.6 at level 1 of the default hero.
template <>
struct TFormula<V::ArmorReductionPct> : TComputed {
  static constexpr TTakes kTakes{{V::ArmorBase}, 1};
  template <typename Steps>
  static void Compute(Steps& steps, const THeroInputs& in, THeroStats& st) {
    st.ArmorTotal = ArmorTotal(steps, in, st);
    st.ArmorReductionPct = ArmorReductionPct(steps, st.ArmorTotal);
  }
  static TReportNumber Number(const THeroInputs&, const THeroStats& st) {
    return RealOf(st.ArmorReductionPct);
  }
};

// The attack interval (AttackInterval): 1.28 at level 1 of the default hero.
template <>
struct TFormula<V::AttackInterval> : TComputed {
  static constexpr TTakes kTakes{{V::AgiAtLevel}, 1};
  template <typename Steps>
  static void Compute(Steps& steps, const THeroInputs& in, THeroStats& st) {
    st.AttackInterval = AttackInterval(steps, in, st);
  }
  static TReportNumber Number(const THeroInputs&, const THeroStats& st) {
    return RealOf(st.AttackInterval);
  }
};

// The move speed (MoveSpeed): 1.1 x 295 = 324.5 gives 324.
template <>
struct TFormula<V::MoveSpeed> : TComputed {
  template <typename Steps>
  static void Compute(Steps& steps, const THeroInputs& in, THeroStats& st) {
    st.MoveSpeed = MoveSpeed(steps, in);
  }
  static TReportNumber Number(const THeroInputs&, const THeroStats& st) {
    return IntegerOf(st.MoveSpeed);
  }
};

// The regeneration of hit points (HpRegen): 0.7 at level 1 of the default
// hero.
template <>
struct TFormula<V::HpRegen> : TComputed {
  static constexpr TTakes kTakes{{V::StrAtLevel}, 1};
  template <typename Steps>
  static void Compute(Steps& steps, const THeroInputs& in, THeroStats& st) {
    st.HpRegen = HpRegen(steps, in, st);
  }
  static TReportNumber Number(const THeroInputs&, const THeroStats& st) {
    return RealOf(st.HpRegen);
  }
};

// The regeneration of mana (MpRegen): 0.89 at level 1 of the default hero.
template <>
struct TFormula<V::MpRegen> : TComputed {
  static constexpr TTakes kTakes{{V::IntAtLevel}, 1};
  template <typename Steps>
  static void Compute(Steps& steps, const THeroInputs& in, THeroStats& st) {
    st.MpRegen = MpRegen(steps, in, st);
  }
  static TReportNumber Number(const THeroInputs&, const THeroStats& st) {
    return RealOf(st.MpRegen);
  }
};

// The magic resistance as a percentage: the fraction resisted, held as a
// double, is begun before the first line (MagicResistFraction) and made a
// percentage for the last; 25 without items or skills.
template <>
struct TFormula<V::MagicResistPct> : TComputed {
  template <typename Steps>
  static void Begin(Steps& steps, const THeroInputs& in, THeroStats& st) {
    st.MagicResisted = MagicResistFraction(steps, in);
  }
  template <typename Steps>
  static void Compute(Steps& steps, const THeroInputs&, THeroStats& st) {
    st.MagicResistPct = Mul(steps, kResistPercent, FromDouble(kResistedAsDouble, st.MagicResisted),
                            Real(kHundredName, kHundred));
  }
  static TReportNumber Number(const THeroInputs&, const THeroStats& st) {
    return RealOf(st.MagicResistPct);
  }
};

}  // namespace
}  // namespace dotacalc

// The formulas of the derived statistics, each declared with its entry.
#define DOTACALC_DERIVED_STATISTICS_FORMULAS
#include "derived_statistics.h"

namespace dotacalc {
namespace {

// What each formula declares, indexed by ReportValue, for the checks of
// the order: whether the boxes give it, whether it has a part begun early,
// and what it takes.
struct TFormulaFacts {
  bool fromBoxes;
  bool begins;
  TTakes takes;
};

// What the formula of `value` declares: FactsOf<V::Hp>() is {false, false,
// {StrAtLevel}}, FactsOf<V::MagicResistPct>() begins early.
template <ReportValue value>
constexpr TFormulaFacts FactsOf() {
  using Formula = TFormula<value>;
  constexpr bool begins = requires(NoSteps & s, const THeroInputs& in, THeroStats& st) {
    Formula::Begin(s, in, st);
  };
  return {Formula::kFromBoxes, begins, Formula::kTakes};
}

// The facts of every formula, in registry order.
template <size_t... i>
constexpr std::array<TFormulaFacts, kStatisticCount> FactsTable(std::index_sequence<i...>) {
  return {FactsOf<static_cast<ReportValue>(i)>()...};
}

// Every statistic of the registry has its formula (an entry without one
// does not compile here).
constexpr std::array<TFormulaFacts, kStatisticCount> kFormulaFacts =
    FactsTable(std::make_index_sequence<kStatisticCount>());

}  // namespace
}  // namespace dotacalc

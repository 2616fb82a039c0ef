// SPDX-License-Identifier: MIT
// RunCalculation: the statistics of one hero at one level, line by line.
//
// Every real operation is its own expression, in extended, in the order the
// statistics are defined; integer sums and products wrap at 32 bits. A value
// held as a double is rounded where it is stored and only there.
//
// Each operation is one step helper (Add, Mul32, Truncate, ...) that computes
// it and, when the calculation is explained, records it with its operands
// under a name: the explanation is the record of these very operations. The
// helpers are templates over the recorder; with NoSteps the recording is
// not compiled at all.
//
// Every statistic of the registry (core/statistics.h) has its formula here,
// TFormula<value>, made of those helpers; the lines are one layout over the
// registry, each value written in the form the registry gives it. One list,
// kReportOrder, says what is computed and written in turn, checked when
// compiled; the statistics no line shows come last, when the values record
// asks for them.
#include "report.h"

#include <array>
#include <exception>
#include <utility>

#include "double_store.h"
#include "failures.h"
#include "float_text.h"
#include "fp_environment.h"
#include "int_text.h"
#include "line_buffer.h"
#include "real_to_int.h"
#include "statistics.h"
#include "statistics_constants.h"
#include "step_recorder.h"
#include "wrapping_int.h"

namespace dotacalc {
namespace {

constexpr int32_t kHpPerStrength = 19;
constexpr int32_t kMpPerIntelligence = 13;

Extended X(int32_t value) { return Extended(value); }
Extended X(double value) { return Extended(value); }

using V = ReportValue;
using N = TExplainedName;

// ---------------------------------------------------------------------------
// The names of the explanation: the boxes, the constants, and the steps.

// The boxes that are not report values themselves.
constexpr N kInitialStr{"initial_str", "初始力量"};
constexpr N kInitialAgi{"initial_agi", "初始敏捷"};
constexpr N kInitialInt{"initial_int", "初始智力"};
constexpr N kStrGrowth{"str_growth", "力量成长"};
constexpr N kAgiGrowth{"agi_growth", "敏捷成长"};
constexpr N kIntGrowth{"int_growth", "智力成长"};
constexpr N kBaseHp{"base_hp", "附加血量"};
constexpr N kBonusHp{"bonus_hp", "额外Hp"};
constexpr N kBonusMp{"bonus_mp", "额外Mp"};
constexpr N kInitialDamageMin{"initial_damage_min", "初始最小攻击力"};
constexpr N kInitialDamageMax{"initial_damage_max", "初始最大攻击力"};
constexpr N kBonusDamage{"bonus_damage", "输入的额外攻击力"};
constexpr N kBonusBaseDamagePct{"bonus_base_damage_pct", "额外基础攻击力%"};
constexpr N kInitialDefense{"initial_defense", "初始防护"};
constexpr N kBonusArmor{"bonus_armor", "输入的额外护甲"};
constexpr N kInitialMoveSpeed{"initial_move_speed", "初始移速"};
constexpr N kBonusMoveSpeed{"bonus_move_speed", "额外移动速度"};
constexpr N kBonusMoveSpeedPct{"bonus_move_speed_pct", "额外移动速度%"};
constexpr N kBonusAttackSpeedPct{"bonus_attack_speed_pct", "额外攻击速度%"};
constexpr N kBaseAttackInterval{"base_attack_interval", "基础攻击间隔"};
constexpr N kBonusHpRegen{"bonus_hp_regen", "额外回血速度"};
constexpr N kBonusMpRegen{"bonus_mp_regen", "额外回魔速度"};
constexpr N kBonusMpRegenPct{"bonus_mp_regen_pct", "额外回魔速度%"};
constexpr N kItemMagicResistPct{"item_magic_resist_pct", "物品提供魔抗%"};
constexpr N kSkillMagicResistPct{"skill_magic_resist_pct", "技能提供魔抗%"};

// The constants, each named by its decimal.
constexpr N kOneName{"one", "1"};
constexpr N kHundredName{"hundred", "100"};
constexpr N kHalfName{"half", "0.5"};
constexpr N kSixName{"six", "6"};
constexpr N kHpPerStrengthName{"hp_per_str", "19"};
constexpr N kMpPerIntelligenceName{"mp_per_int", "13"};
constexpr N kArmorPerAgilityName{"armor_per_agi", "0.14"};
constexpr N kArmorReductionName{"armor_reduction", "0.06"};
constexpr N kHpRegenPerStrengthName{"hp_regen_per_str", "0.03"};
constexpr N kMpRegenPerIntelligenceName{"mp_regen_per_int", "0.04"};
constexpr N kBaseHpRegenName{"base_hp_regen", "0.25"};
constexpr N kBaseMpRegenName{"base_mp_regen", "0.01"};
constexpr N kMagicLetThroughName{"magic_let_through", "0.75"};

// The steps, by the values whose formulas take them.
// An attribute at the level.
constexpr N kLevelsGained{"levels_gained", "已升级数"};
constexpr N kGrowthGained{"growth_gained", "成长所得"};
constexpr N kWithInitial{"with_initial", "加初始值"};
constexpr N kTruncated{"truncated", "截断取整"};
constexpr N kLowWord{"low_32_bits", "取低32位"};
// The damage range and its bonus.
constexpr N kPrimaryGained{"primary_gained", "主属性成长"};
constexpr N kDamageMinSum{"damage_min_sum", "最小攻击力"};
constexpr N kDamageMaxSum{"damage_max_sum", "最大攻击力"};
constexpr N kMinPlusMax{"min_plus_max", "最小加最大"};
constexpr N kAverage{"average", "平均攻击力"};
constexpr N kWithPrimaryBonus{"with_primary_bonus", "加主属性额外值"};
constexpr N kBaseDamageFraction{"base_damage_fraction", "额外基础攻击力化为小数"};
constexpr N kBaseDamageScaled{"base_damage_scaled", "乘额外基础攻击力"};
constexpr N kWithBonusDamage{"with_bonus_damage", "加输入的额外攻击力"};
constexpr N kWithPrimaryBonusAgain{"with_primary_bonus_again", "再加主属性额外值"};
constexpr N kRounded{"rounded", "舍入取整"};
// Hit points and mana.
constexpr N kHpFromStr{"hp_from_str", "力量的Hp"};
constexpr N kWithBaseHp{"with_base_hp", "加附加血量"};
constexpr N kHpFromBonusStr{"hp_from_bonus_str", "额外力量的Hp"};
constexpr N kWithBonusStrHp{"with_bonus_str_hp", "加额外力量的Hp"};
constexpr N kWithBonusHp{"with_bonus_hp", "加额外Hp"};
constexpr N kMpFromInt{"mp_from_int", "智力的Mp"};
constexpr N kMpFromBonusInt{"mp_from_bonus_int", "额外智力的Mp"};
constexpr N kWithBonusIntMp{"with_bonus_int_mp", "加额外智力的Mp"};
constexpr N kWithBonusMp{"with_bonus_mp", "加额外Mp"};
// Armour.
constexpr N kDefenseMinusOne{"defense_minus_one", "初始防护减1"};
constexpr N kArmorFromAgi{"armor_from_agi", "敏捷的护甲"};
constexpr N kArmorSum{"armor_sum", "护甲之和"};
constexpr N kArmorAsDouble{"armor_as_double", "护甲存为double"};
constexpr N kArmorFromBonusAgi{"armor_from_bonus_agi", "额外敏捷的护甲"};
constexpr N kWithArmor{"with_armor", "加护甲"};
constexpr N kWithBonusArmor{"with_bonus_armor", "加输入的额外护甲"};
constexpr N kTotalArmor{"total_armor", "总护甲存为double"};
constexpr N kReductionNumerator{"numerator", "分子"};
constexpr N kReductionDivisorPart{"divisor_part", "0.06乘总护甲"};
constexpr N kReductionDivisor{"divisor", "分母"};
constexpr N kReduction{"reduction", "减伤百分比"};
// Attack interval and move speed.
constexpr N kAgiSum{"agi_sum", "敏捷之和"};
constexpr N kAttackSpeed{"attack_speed", "攻击速度加成"};
constexpr N kAttackSpeedFraction{"attack_speed_fraction", "攻击速度加成化为小数"};
constexpr N kIntervalDivisor{"interval_divisor", "攻击间隔的除数"};
constexpr N kInterval{"interval", "攻击间隔"};
constexpr N kMoveSpeedFraction{"move_speed_fraction", "额外移动速度化为小数"};
constexpr N kMoveSpeedFactor{"move_speed_factor", "移速倍率"};
constexpr N kFlatMoveSpeed{"flat_move_speed", "移速之和"};
constexpr N kMoveSpeedProduct{"move_speed_product", "倍率乘移速"};
// Regeneration.
constexpr N kStrSum{"str_sum", "力量之和"};
constexpr N kHpRegenFromStr{"hp_regen_from_str", "力量的回血"};
constexpr N kWithBaseHpRegen{"with_base_hp_regen", "加基础回血"};
constexpr N kWithBonusHpRegen{"with_bonus_hp_regen", "加额外回血速度"};
constexpr N kMpRegenFraction{"mp_regen_fraction", "额外回魔速度化为小数"};
constexpr N kMpRegenFactor{"mp_regen_factor", "回魔倍率"};
constexpr N kIntSum{"int_sum", "智力之和"};
constexpr N kTimesInt{"times_int", "倍率乘智力"};
constexpr N kTimesRate{"times_rate", "乘每点智力回魔"};
constexpr N kWithBaseMpRegen{"with_base_mp_regen", "加基础回魔"};
constexpr N kWithBonusMpRegen{"with_bonus_mp_regen", "加额外回魔速度"};
// Magic resistance.
constexpr N kItemResistFraction{"item_resist_fraction", "物品魔抗化为小数"};
constexpr N kItemLetThrough{"item_let_through", "物品后通过率"};
constexpr N kBaseLetThrough{"base_let_through", "乘基础通过率"};
constexpr N kSkillResistFraction{"skill_resist_fraction", "技能魔抗化为小数"};
constexpr N kSkillLetThrough{"skill_let_through", "技能后通过率"};
constexpr N kLetThrough{"let_through", "总通过率"};
constexpr N kResisted{"resisted", "抗性比例"};
constexpr N kResistedAsDouble{"resisted_as_double", "抗性比例存为double"};
constexpr N kResistPercent{"resist_percent", "化为百分比"};
// The text of a line, by its form.
constexpr N kIntegerText{"text_integer", "写成整数"};
constexpr N kGeneralText{"text_general", "写成至多15位有效数字"};
constexpr N kFixed1Text{"text_fixed_1", "写成1位小数"};
constexpr N kFixed2Text{"text_fixed_2", "写成2位小数"};

// The explanation's name of a value: ValueName(V::AgiAtLevel) is {agi, 敏捷}.
const N& ValueName(V value) { return kExplainedValueNames[static_cast<size_t>(value)]; }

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

// ---------------------------------------------------------------------------
// The lines: one layout over the registry. Each line is a label, the
// statistics it shows with what stands between them, and a tail; each
// statistic is written as the registry says it is shown.

struct TLineLayout {
  std::string_view label;
  std::array<ReportValue, 3> values;
  int count;
  std::array<std::string_view, 2> joiners;  // between values 1 and 2, 2 and 3
  std::string_view tail;
};

// Lines 2 to 15 (kReportLines[0] is line 2); line 1 is ReportSeparator.
constexpr std::array<TLineLayout, 14> kReportLines = {{
    {"", {V::Level}, 1, {}, "等级时英雄"},
    {"力量:", {V::StrAtLevel, V::BonusStr}, 2, {"+"}, ""},
    {"敏捷:", {V::AgiAtLevel, V::BonusAgi}, 2, {"+"}, ""},
    {"智力:", {V::IntAtLevel, V::BonusInt}, 2, {"+"}, ""},
    {"攻击力:", {V::DamageMin, V::DamageMax, V::DamageBonus}, 3, {"～", "+"}, ""},
    {"Hp:", {V::Hp}, 1, {}, ""},
    {"Mp:", {V::Mp}, 1, {}, ""},
    {"护甲:", {V::ArmorBase, V::ArmorBonus}, 2, {"+"}, ""},
    {"护甲减少伤害:", {V::ArmorReductionPct}, 1, {}, "%"},
    {"攻击速度:", {V::AttackInterval}, 1, {}, ""},
    {"移动速度:", {V::MoveSpeed}, 1, {}, ""},
    {"生命回复速度:", {V::HpRegen}, 1, {}, ""},
    {"魔法回复速度:", {V::MpRegen}, 1, {}, ""},
    {"魔法抗性:", {V::MagicResistPct}, 1, {}, "%"},
}};

// Each value of the report stands on the line the registry gives it, once,
// and the lines show them in registry order.
constexpr bool LayoutMatchesRegistry() {
  int next = 0;
  for (size_t at = 0; at < kReportLines.size(); ++at) {
    const TLineLayout& line = kReportLines[at];
    for (int i = 0; i < line.count; ++i) {
      const ReportValue value = line.values[static_cast<size_t>(i)];
      if (static_cast<int>(value) != next++) return false;
      if (Statistic(value).line != static_cast<int>(at) + 2) return false;
    }
  }
  return next == kReportValueCount;
}
static_assert(LayoutMatchesRegistry(), "the report's layout and the registry disagree");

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

// The total armour that the damage reduction is computed from, held as a
// double (ArmorTotal), computed when asked for: 1.37999999999999989342 at
// level 1 of the default hero.
template <>
struct TFormula<V::ArmorTotal> : TComputed {
  static constexpr TTakes kTakes{{V::ArmorBase}, 1};
  template <typename Steps>
  static void Compute(Steps& steps, const THeroInputs& in, THeroStats& st) {
    st.ArmorTotal = ArmorTotal(steps, in, st);
  }
  static TReportNumber Number(const THeroInputs&, const THeroStats& st) {
    return RealOf(X(st.ArmorTotal));
  }
};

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

// The number of a report value once the calculation holds it.
template <ReportValue value>
[[gnu::always_inline]] inline TReportNumber NumberOf(const THeroInputs& in, const THeroStats& st) {
  static_assert(Statistic(value).line != 0, "a report value");
  return TFormula<value>::Number(in, st);
}

// Appends the text of `number` in `form` to `out` with `separator`; returns
// the offset in `out` at which the separator was written,
// std::string::npos when the text holds none.
[[gnu::always_inline]] inline size_t AppendValue(LineBuffer& out, TStatisticForm form,
                                                 const TReportNumber& number,
                                                 std::string_view separator) {
  switch (form) {
    case TStatisticForm::Integer:
      AppendIntText(out, number.integer);
      return std::string::npos;
    case TStatisticForm::General:
      return AppendGeneralFloatText(out, number.real, separator);
    case TStatisticForm::Fixed1:
      return AppendFixedFloatText(out, number.real, 1, 2, separator);
    case TStatisticForm::Fixed2:
      return AppendFixedFloatText(out, number.real, 2, 2, separator);
  }
  return std::string::npos;
}

// The name of the text step of a form: kFixed1Text for the armour
// reduction, written with one decimal.
const N& TextStepName(TStatisticForm form) {
  switch (form) {
    case TStatisticForm::Integer:
      return kIntegerText;
    case TStatisticForm::General:
      return kGeneralText;
    case TStatisticForm::Fixed1:
      return kFixed1Text;
    case TStatisticForm::Fixed2:
      break;
  }
  return kFixed2Text;
}

// The number a value writes, as the operand of its text step, named after
// the value: {agi: 23} for agility at level 6; a real held as a double (the
// armour base) is of kind Double.
TExplainedOperand TextOperand(const TStatistic& statistic, const TReportNumber& number) {
  const N* name = &ValueName(statistic.value);
  if (number.kind == TStatisticKind::Integer) return {name, IntegerNumber(number.integer)};
  const TNumberKind kind = statistic.heldAsDouble ? TNumberKind::Double : TNumberKind::Extended;
  return {name, {kind, 0, number.real}};
}

// Empties the record, keeping the buffers of its texts for this report and
// what it asks for.
void Empty(TReportValues& values) {
  for (TReportValueText& slot : values.values) {
    slot.text.clear();
    slot.separatorAt = std::string::npos;
    slot.separatorSize = 0;
    slot.computed = false;
  }
  values.written = 0;
  values.failed = false;
}

// Appends the lines and, when a record is asked for, records their values.
// A value's text is written into the line and copied from there into the
// record, so the two cannot differ; a value counts as computed only once
// the sink has taken its line. Every line is built in one buffer kept for
// the whole report, with the one separator the report was given. With a
// recorder, each value's text is its last step, taken from the line in the
// same way.
template <typename Steps>
class TReportWriter {
 public:
  // `values` may be null: the lines alone are wanted.
  TReportWriter(TReportSink& sink, TReportValues* values, std::string_view separator, Steps& steps)
      : sink_(sink), values_(values), separator_(separator), steps_(steps) {}

  // Line `at` of the layout (0 for line 2), its numbers from `in` and `st`.
  template <size_t at>
  [[gnu::always_inline]] void Line(const THeroInputs& in, const THeroStats& st) {
    constexpr const TLineLayout& layout = kReportLines[at];
    Start(layout.label);
    Parts<at, 0>(in, st);
    if constexpr (!layout.tail.empty()) line_.append(layout.tail);
    sink_.AddLine(line_.view());
    if (values_ == nullptr) return;
    for (int i = 0; i < layout.count; ++i) {
      values_->values[static_cast<size_t>(layout.values[static_cast<size_t>(i)])].computed = true;
    }
    values_->written += layout.count;
  }

  // A statistic no line shows: its text and number into the record alone.
  void Value(ReportValue value, const TReportNumber& number) {
    line_.clear();
    Put(value, number);
    values_->values[static_cast<size_t>(value)].computed = true;
    ++values_->written;
  }

  void Separator() { sink_.AddLine(ReportSeparator); }

  void ErrorMessage() { sink_.AddLine(ReportErrorMessage); }

 private:
  // The line emptied and begun with `text`.
  [[gnu::always_inline]] void Start(std::string_view text) {
    line_.clear();
    line_.append(text);
  }

  // The values of line `at` from the `i`th on, each after its joiner.
  template <size_t at, size_t i>
  [[gnu::always_inline]] void Parts(const THeroInputs& in, const THeroStats& st) {
    constexpr const TLineLayout& layout = kReportLines[at];
    if constexpr (i < static_cast<size_t>(layout.count)) {
      if constexpr (i > 0) line_.append(layout.joiners[i - 1]);
      constexpr ReportValue value = layout.values[i];
      Put(value, NumberOf<value>(in, st));
      Parts<at, i + 1>(in, st);
    }
  }

  // Appends the value's text to the line and, with a record, copies it and
  // its number there (its slot was emptied when the report began, so the
  // text is appended: an assignment would first check whether the text
  // lies in the slot).
  [[gnu::always_inline]] void Put(ReportValue value, const TReportNumber& number) {
    const TStatistic& statistic = Statistic(value);
    const size_t start = line_.size();
    const size_t separatorAt = AppendValue(line_, statistic.form, number, separator_);
    const std::string_view shown(line_.view().data() + start, line_.size() - start);
    if constexpr (Steps::kRecords) {
      steps_.Text(value, TextStepName(statistic.form), TextOperand(statistic, number), shown);
    }
    if (values_ == nullptr) return;
    TReportValueText& slot = values_->values[static_cast<size_t>(value)];
    slot.text.append(shown);
    slot.number = number;
    if (separatorAt != std::string::npos) {
      slot.separatorAt = separatorAt - start;
      slot.separatorSize = separator_.size();
    }
  }

  TReportSink& sink_;
  TReportValues* values_;
  std::string_view separator_;
  Steps& steps_;
  LineBuffer line_;
};

// Tells the recorder which values the next steps belong to; nothing
// without one.
template <typename Steps>
void StepsFor(Steps& steps, ReportValue value) {
  if constexpr (Steps::kRecords) steps.For(value);
}

// ---------------------------------------------------------------------------
// The order of the report: what is computed and what is written, stage by
// stage. A fault stops it where it is, so the lines written before a fault
// are those of the stages before it. The statistics no line shows come last,
// each when asked for.

enum class TStageKind : uint8_t {
  Begin,      // the part of a formula computed before the first line
  Compute,    // a formula
  Separator,  // line 1
  Line,       // a line of the layout, 2 to 15
  Asked,      // the statistics no line shows that the record asks for
};

struct TStage {
  TStageKind kind;
  ReportValue value;  // of Begin and Compute
  int line;           // of Line
};

// The stages of the list: Begin(V::MagicResistPct) begins the magic
// resistance's fraction, Compute(V::Hp) computes the hit points, Write(7)
// writes line 7 ("Hp:435").
constexpr TStage Begin(ReportValue value) { return {TStageKind::Begin, value, 0}; }
constexpr TStage Compute(ReportValue value) { return {TStageKind::Compute, value, 0}; }
constexpr TStage Write(int line) { return {TStageKind::Line, V::Level, line}; }
constexpr TStage kSeparatorStage{TStageKind::Separator, V::Level, 1};
constexpr TStage kAskedStage{TStageKind::Asked, V::Level, 0};

// The attributes, the damage range, the armour and the magic resistance's
// fraction are computed before the first line; each other statistic just
// before the line that shows it.
constexpr std::array kReportOrder = {
    Compute(V::StrAtLevel),
    Compute(V::AgiAtLevel),
    Compute(V::IntAtLevel),
    Compute(V::DamageMin),
    Compute(V::DamageMax),
    Compute(V::ArmorBase),
    Begin(V::MagicResistPct),
    kSeparatorStage,
    Write(2),
    Write(3),
    Write(4),
    Write(5),
    Compute(V::DamageBonus),
    Write(6),
    Compute(V::Hp),
    Compute(V::Mp),
    Write(7),
    Write(8),
    Compute(V::ArmorBonus),
    Write(9),
    Compute(V::ArmorReductionPct),
    Write(10),
    Compute(V::AttackInterval),
    Write(11),
    Compute(V::MoveSpeed),
    Write(12),
    Compute(V::HpRegen),
    Write(13),
    Compute(V::MpRegen),
    Write(14),
    Compute(V::MagicResistPct),
    Write(15),
    kAskedStage,
};

// The order is whole: the separator first of the lines, then lines 2 to
// 15 in turn, and the asked statistics last; every statistic a line shows
// is computed once, before its line, unless the boxes give it; a formula
// with an early part begins it before it is computed; every formula comes
// after the statistics it takes; a statistic no line shows is computed
// only when asked, after all the others.
constexpr bool ReportOrderIsWhole() {
  std::array<bool, kStatisticCount> computed{};
  std::array<bool, kStatisticCount> begun{};
  for (int i = 0; i < kStatisticCount; ++i) {
    computed[static_cast<size_t>(i)] = kFormulaFacts[static_cast<size_t>(i)].fromBoxes;
  }
  const auto taken = [&](const TFormulaFacts& facts) {
    for (int t = 0; t < facts.takes.count; ++t) {
      if (!computed[static_cast<size_t>(facts.takes.values[static_cast<size_t>(t)])]) return false;
    }
    return true;
  };
  int nextLine = 1;
  bool asked = false;
  for (const TStage& stage : kReportOrder) {
    if (asked) return false;
    const auto at = static_cast<size_t>(stage.value);
    const TFormulaFacts& facts = kFormulaFacts[at];
    switch (stage.kind) {
      case TStageKind::Begin:
        if (!facts.begins || begun[at] || computed[at] || !taken(facts)) return false;
        begun[at] = true;
        break;
      case TStageKind::Compute:
        if (computed[at] || facts.begins != begun[at] || !taken(facts)) return false;
        if (Statistic(stage.value).line == 0) return false;
        computed[at] = true;
        break;
      case TStageKind::Separator:
        if (nextLine++ != 1) return false;
        break;
      case TStageKind::Line:
        if (stage.line != nextLine++) return false;
        for (const TStatistic& statistic : kStatistics) {
          if (statistic.line == stage.line && !computed[static_cast<size_t>(statistic.value)]) {
            return false;
          }
        }
        break;
      case TStageKind::Asked:
        asked = true;
        for (const TStatistic& statistic : kStatistics) {
          const TFormulaFacts& unshown = kFormulaFacts[static_cast<size_t>(statistic.value)];
          if (statistic.line == 0 && (unshown.fromBoxes || unshown.begins || !taken(unshown))) {
            return false;
          }
        }
        break;
    }
  }
  return asked && nextLine == 16;
}
static_assert(ReportOrderIsWhole(), "the report's order leaves out or misplaces a statistic");

// The statistics the record asks for beyond the lines, from the `i`th of
// the registry on, after a report without a fault. One that faults is left
// uncomputed and does not touch the report: the floating-point environment
// is restored and the next is computed.
template <int i, typename Steps>
void AppendAsked(const THeroInputs& in, THeroStats& st, TReportWriter<Steps>& out, Steps& steps,
                 const TReportValues& values) {
  if constexpr (i < kStatisticCount) {
    constexpr auto value = static_cast<ReportValue>(i);
    if (values.Asked(value)) {
      try {
        StepsFor(steps, value);
        TFormula<value>::Compute(steps, in, st);
        out.Value(value, TFormula<value>::Number(in, st));
      } catch (...) {
        ResetFloatingPointEnvironment();
      }
    }
    AppendAsked<i + 1>(in, st, out, steps, values);
  }
}

// The stages of kReportOrder from the `i`th on.
template <size_t i, typename Steps>
[[gnu::always_inline]] inline void RunStages(const THeroInputs& in, THeroStats& st,
                                             TReportWriter<Steps>& out, Steps& steps,
                                             const TReportValues* values) {
  if constexpr (i < kReportOrder.size()) {
    constexpr TStage stage = kReportOrder[i];
    if constexpr (stage.kind == TStageKind::Begin) {
      StepsFor(steps, stage.value);
      TFormula<stage.value>::Begin(steps, in, st);
    } else if constexpr (stage.kind == TStageKind::Compute) {
      StepsFor(steps, stage.value);
      TFormula<stage.value>::Compute(steps, in, st);
    } else if constexpr (stage.kind == TStageKind::Separator) {
      out.Separator();
    } else if constexpr (stage.kind == TStageKind::Line) {
      out.template Line<static_cast<size_t>(stage.line - 2)>(in, st);
    } else if constexpr (stage.kind == TStageKind::Asked) {
      if (values != nullptr && values->asked != 0) {
        AppendAsked<kReportValueCount>(in, st, out, steps, *values);
      }
    }
    RunStages<i + 1>(in, st, out, steps, values);
  }
}

// The statistics and the lines of inputs read without a failure; a fault
// of the arithmetic propagates.
template <typename Steps>
void AppendReport(const THeroInputs& in, TReportWriter<Steps>& out, Steps& steps,
                  const TReportValues* values) {
  THeroStats st;
  RunStages<0>(in, st, out, steps, values);
}

// The calculation with or without a record of its values and of its steps.
template <typename Steps>
void Calculate(const THeroInputReading& reading, int32_t level, PrimaryAttribute primary,
               std::string_view separator, TReportSink& sink, TReportValues* values, Steps& steps) {
  TReportWriter<Steps> out(sink, values, separator, steps);
  if (!reading.failure) {
    try {
      THeroInputs in = reading.inputs;
      in.Level = level;
      in.Primary = primary;
      AppendReport(in, out, steps, values);
      if constexpr (Steps::kRecords) steps.Keep(*values);
      return;
    } catch (...) {
      if constexpr (Steps::kRecords) steps.Fail(std::current_exception());
    }
  } else if constexpr (Steps::kRecords) {
    steps.FailReading(*reading.failure);
  }
  if (values != nullptr) values->failed = true;
  if constexpr (Steps::kRecords) steps.Keep(*values);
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
                    std::string_view separator, TReportSink& sink, TReportValues& values,
                    TExplanation& explanation) {
  Empty(values);
  StepRecorder steps(explanation);
  Calculate(reading, level, primary, separator, sink, &values, steps);
}

void RunCalculation(const THeroInputReading& reading, int32_t level, PrimaryAttribute primary,
                    std::string_view separator, TReportSink& sink, TReportValues& values) {
  Empty(values);
  NoSteps steps;
  Calculate(reading, level, primary, separator, sink, &values, steps);
}

void RunCalculation(const THeroInputReading& reading, int32_t level, PrimaryAttribute primary,
                    std::string_view separator, TReportSink& sink) {
  NoSteps steps;
  Calculate(reading, level, primary, separator, sink, nullptr, steps);
}

void RunCalculation(const THeroInputTexts& texts, int32_t level, PrimaryAttribute primary,
                    std::string_view separator, TReportSink& sink, TReportValues& values,
                    TExplanation& explanation) {
  RunCalculation(ReadingOf(texts, separator), level, primary, separator, sink, values, explanation);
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

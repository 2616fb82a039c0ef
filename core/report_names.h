// SPDX-License-Identifier: MIT
// The names of the explanation: what the report's steps call the boxes, the
// constants and the results of earlier steps (TExplainedName), and
// ValueName, the name of a report value.
//
// Internal to the report: included by core/report.cpp alone, after which
// its anonymous namespace gives each name one copy in that one translation
// unit. No other file includes it.
#pragma once

#include <cstddef>

#include "explanation.h"
#include "statistics.h"
#include "step_names.h"

namespace dotacalc {
namespace {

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

// The constants, each named by its decimal (1, 100 and 0.25 in
// step_names.h, which the fight figures share).
constexpr N kHalfName{"half", "0.5"};
constexpr N kSixName{"six", "6"};
constexpr N kHpPerStrengthName{"hp_per_str", "19"};
constexpr N kMpPerIntelligenceName{"mp_per_int", "13"};
constexpr N kArmorPerAgilityName{"armor_per_agi", "0.14"};
constexpr N kArmorReductionName{"armor_reduction", "0.06"};
constexpr N kHpRegenPerStrengthName{"hp_regen_per_str", "0.03"};
constexpr N kMpRegenPerIntelligenceName{"mp_regen_per_int", "0.04"};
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
constexpr N kGeneralText{"text_general", "写成至多15位有效数字"};
constexpr N kFixed1Text{"text_fixed_1", "写成1位小数"};
constexpr N kFixed2Text{"text_fixed_2", "写成2位小数"};

// The explanation's name of a value: ValueName(V::AgiAtLevel) is {agi, 敏捷}.
const N& ValueName(V value) { return kExplainedValueNames[static_cast<size_t>(value)]; }

}  // namespace
}  // namespace dotacalc

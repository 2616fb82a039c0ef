// SPDX-License-Identifier: MIT
// The names of the report's values and the change of separator in a value.
#include "report_values.h"

namespace dotacalc {

const std::array<ReportValueName, kReportValueCount> kReportValueNames = {{
    {ReportValue::Level, "level", "等级", 2},
    {ReportValue::StrAtLevel, "str", "力量", 3},
    {ReportValue::BonusStr, "bonus_str", "额外力量", 3},
    {ReportValue::AgiAtLevel, "agi", "敏捷", 4},
    {ReportValue::BonusAgi, "bonus_agi", "额外敏捷", 4},
    {ReportValue::IntAtLevel, "int", "智力", 5},
    {ReportValue::BonusInt, "bonus_int", "额外智力", 5},
    {ReportValue::DamageMin, "damage_min", "攻击力", 6},
    {ReportValue::DamageMax, "damage_max", "～", 6},
    {ReportValue::DamageBonus, "damage_bonus", "额外攻击力", 6},
    {ReportValue::Hp, "hp", "Hp", 7},
    {ReportValue::Mp, "mp", "Mp", 8},
    {ReportValue::ArmorBase, "armor", "护甲", 9},
    {ReportValue::ArmorBonus, "armor_bonus", "额外护甲", 9},
    {ReportValue::ArmorReductionPct, "armor_reduction_pct", "护甲减少伤害%", 10},
    {ReportValue::AttackInterval, "attack_interval", "攻击速度", 11},
    {ReportValue::MoveSpeed, "move_speed", "移动速度", 12},
    {ReportValue::HpRegen, "hp_regen", "生命回复速度", 13},
    {ReportValue::MpRegen, "mp_regen", "魔法回复速度", 14},
    {ReportValue::MagicResistPct, "magic_resist_pct", "魔法抗性%", 15},
}};

const ReportValueName* ReportValueNameOfKey(std::string_view key) {
  for (const ReportValueName& name : kReportValueNames) {
    if (name.key == key) return &name;
  }
  return nullptr;
}

std::string TReportValueText::WithSeparator(std::string_view separator) const {
  if (separatorAt == std::string::npos) return text;
  std::string changed = text.substr(0, separatorAt);
  changed.append(separator);
  changed.append(text, separatorAt + separatorSize);
  return changed;
}

}  // namespace dotacalc

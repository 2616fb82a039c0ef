// SPDX-License-Identifier: MIT
// The registry of statistics: every value a calculation can give, declared
// once with its key, its names, its kind, how it is shown, the report line
// that shows it and whether every format writes it unless asked. The
// report's layout, the values record, the explanation and every writer
// (table, CSV, JSON, comparison, the page) take their values from here.
// Each statistic's formula is the calculation's TFormula<value>
// (report.cpp), one for every entry here, computed in the order its
// kReportOrder gives; one that no line shows is a derived statistic,
// declared whole in core/derived_statistics.h and computed when asked for.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "derived_statistics.h"

namespace dotacalc {

// Every statistic, the report's values first in the order its lines show
// them (line 2 holds Level, line 3 StrAtLevel and BonusStr, ..., line 15
// MagicResistPct), then those no line shows.
enum class ReportValue : int {
  Level,
  StrAtLevel,
  BonusStr,
  AgiAtLevel,
  BonusAgi,
  IntAtLevel,
  BonusInt,
  DamageMin,
  DamageMax,
  DamageBonus,
  Hp,
  Mp,
  ArmorBase,
  ArmorBonus,
  ArmorReductionPct,
  AttackInterval,
  MoveSpeed,
  HpRegen,
  MpRegen,
  MagicResistPct,
// Not on a line: the derived statistics, computed after the report when
// asked for (ArmorTotal).
#define DOTACALC_DERIVED_VALUE(value, ...) value,
  DOTACALC_DERIVED_STATISTICS(DOTACALC_DERIVED_VALUE)
#undef DOTACALC_DERIVED_VALUE
};

// The values the report's lines show: ReportValue 0 to 19.
inline constexpr int kReportValueCount = 20;
// The derived statistics, after them.
#define DOTACALC_DERIVED_ONE(...) +1
inline constexpr int kDerivedStatisticCount = 0 DOTACALC_DERIVED_STATISTICS(DOTACALC_DERIVED_ONE);
#undef DOTACALC_DERIVED_ONE
// Every statistic of the registry.
inline constexpr int kStatisticCount = kReportValueCount + kDerivedStatisticCount;

// How the calculation holds a statistic: a (32- or 64-bit) integer, or a
// real (extended, or a double widened exactly to extended).
enum class TStatisticKind : uint8_t { Integer, Real };

// How a statistic is written: as an integer ("435"), with at most 15
// significant digits ("1.38", "1E15"), or with one or two decimals
// ("7.6", "1.28").
enum class TStatisticForm : uint8_t { Integer, General, Fixed1, Fixed2 };

// Which way a statistic is better for the hero: a higher value for most, a
// lower one for the attack interval (a shorter wait between attacks).
enum class TBetterWhen : uint8_t { Higher, Lower };

// One statistic. `key` is the English name of CSV headers and JSON keys
// ("move_speed"); `heading` a column heading made of the report's own label
// ("移动速度"); `name` what an explanation calls it ("移动速度"); `line` the
// report line that shows it (2 to 15), 0 for none; `heldAsDouble` says a
// real is held as a double where the calculation keeps it; `byDefault` says
// every format writes it without being asked; `better` which way of it is
// better, Higher unless the entry says Lower; `headingWithUnit`, where the
// report's label would mislead a reader of a column, what the value is and
// its unit (the page's table, comparison and chart take it, PageHeading).
struct TStatistic {
  ReportValue value;
  std::string_view key;
  std::string_view heading;
  std::string_view name;
  TStatisticKind kind;
  TStatisticForm form;
  int line;
  bool heldAsDouble;
  bool byDefault;
  TBetterWhen better = TBetterWhen::Higher;
  std::string_view headingWithUnit = {};
};

namespace statistics_detail {
using K = TStatisticKind;
using F = TStatisticForm;
using V = ReportValue;
}  // namespace statistics_detail

// The entries of the values the report's lines show, in line order.
inline constexpr std::array<TStatistic, kReportValueCount> kLineStatistics = [] {
  using namespace statistics_detail;
  return std::array<TStatistic, kReportValueCount>{{
      {V::Level, "level", "等级", "等级", K::Integer, F::Integer, 2, false, true},
      {V::StrAtLevel, "str", "力量", "力量", K::Integer, F::Integer, 3, false, true},
      {V::BonusStr, "bonus_str", "额外力量", "额外力量", K::Integer, F::Integer, 3, false, true},
      {V::AgiAtLevel, "agi", "敏捷", "敏捷", K::Integer, F::Integer, 4, false, true},
      {V::BonusAgi, "bonus_agi", "额外敏捷", "额外敏捷", K::Integer, F::Integer, 4, false, true},
      {V::IntAtLevel, "int", "智力", "智力", K::Integer, F::Integer, 5, false, true},
      {V::BonusInt, "bonus_int", "额外智力", "额外智力", K::Integer, F::Integer, 5, false, true},
      {V::DamageMin, "damage_min", "攻击力", "最小攻击力", K::Integer, F::Integer, 6, false, true},
      {V::DamageMax, "damage_max", "～", "最大攻击力", K::Integer, F::Integer, 6, false, true},
      {V::DamageBonus, "damage_bonus", "额外攻击力", "额外攻击力", K::Integer, F::Integer, 6, false,
       true},
      {V::Hp, "hp", "Hp", "Hp", K::Integer, F::Integer, 7, false, true},
      {V::Mp, "mp", "Mp", "Mp", K::Integer, F::Integer, 8, false, true},
      {V::ArmorBase, "armor", "护甲", "护甲", K::Real, F::General, 9, true, true},
      {V::ArmorBonus, "armor_bonus", "额外护甲", "额外护甲", K::Real, F::General, 9, false, true},
      {V::ArmorReductionPct, "armor_reduction_pct", "护甲减少伤害%", "护甲减少伤害%", K::Real,
       F::Fixed1, 10, false, true},
      {V::AttackInterval, "attack_interval", "攻击速度", "攻击速度", K::Real, F::Fixed2, 11, false,
       true, TBetterWhen::Lower, "攻击间隔 (秒)"},
      {V::MoveSpeed, "move_speed", "移动速度", "移动速度", K::Integer, F::Integer, 12, false, true},
      {V::HpRegen, "hp_regen", "生命回复速度", "生命回复速度", K::Real, F::General, 13, false,
       true},
      {V::MpRegen, "mp_regen", "魔法回复速度", "魔法回复速度", K::Real, F::General, 14, false,
       true},
      {V::MagicResistPct, "magic_resist_pct", "魔法抗性%", "魔法抗性%", K::Real, F::Fixed1, 15,
       false, true},
  }};
}();

// The entries of the derived statistics (core/derived_statistics.h): on no
// line, written only when asked for.
// clang-format off
#define DOTACALC_DERIVED_ENTRY(value, key, heading, name, kind, form, heldAsDouble, better, \
                               headingWithUnit)                                             \
  {V::value, key, heading, name, K::kind, F::form, 0, heldAsDouble, false,                  \
   TBetterWhen::better, headingWithUnit},
inline constexpr std::array<TStatistic, kDerivedStatisticCount>
    kDerivedStatisticEntries = [] {
  using namespace statistics_detail;
  return std::array<TStatistic, kDerivedStatisticCount>{{
      DOTACALC_DERIVED_STATISTICS(DOTACALC_DERIVED_ENTRY)
  }};
}();
#undef DOTACALC_DERIVED_ENTRY
// clang-format on

// The registry, indexed by ReportValue: the line values, then the derived
// statistics.
inline constexpr std::array<TStatistic, kStatisticCount> kStatistics = [] {
  std::array<TStatistic, kStatisticCount> all{};
  for (size_t i = 0; i < kLineStatistics.size(); ++i) all[i] = kLineStatistics[i];
  for (size_t i = 0; i < kDerivedStatisticEntries.size(); ++i) {
    all[kLineStatistics.size() + i] = kDerivedStatisticEntries[i];
  }
  return all;
}();

// The statistic `value` names: Statistic(ReportValue::MoveSpeed).key is
// "move_speed".
constexpr const TStatistic& Statistic(ReportValue value) {
  return kStatistics[static_cast<size_t>(value)];
}

// The heading the page shows over a statistic: its headingWithUnit where it
// has one, else its heading. The attack interval's is "攻击间隔 (秒)", the
// move speed's "移动速度".
constexpr std::string_view PageHeading(const TStatistic& statistic) {
  return statistic.headingWithUnit.empty() ? statistic.heading : statistic.headingWithUnit;
}

// The statistic whose key is `key`, or null: "armor_total" gives the total
// armour, "armour" nothing.
constexpr const TStatistic* StatisticOfKey(std::string_view key) {
  for (const TStatistic& statistic : kStatistics) {
    if (statistic.key == key) return &statistic;
  }
  return nullptr;
}

// Every entry stands at its own index, the report's values first.
constexpr bool RegistryInOrder() {
  for (int i = 0; i < kStatisticCount; ++i) {
    const TStatistic& statistic = kStatistics[static_cast<size_t>(i)];
    if (static_cast<int>(statistic.value) != i) return false;
    if ((i < kReportValueCount) != (statistic.line != 0)) return false;
  }
  return true;
}
static_assert(RegistryInOrder(), "each statistic at its ReportValue, line values first");

}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// What a build does in a fight: the derived statistics (attacks per second,
// effective hit points, damage per second on a target, hits and time to
// kill, ...), computed from the report's own values as numbers and the
// fight effects no box holds, each explained step by step; and the duel of
// two builds. Each derived statistic is declared once, with its key, its
// label, its form and its formula (kDerivedStatistics, core/fight.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "explanation.h"
#include "extended.h"
#include "report_values.h"

namespace dotacalc {

// The derived statistics, in the order they are computed.
enum class FightFigure : int {
  AttacksPerSecond,
  AverageHit,
  PhysicalEhp,
  MagicalEhp,
  CritFactor,
  HitOnTarget,
  ProcDamage,
  DamagePerSecond,
  LifestealPerSecond,
  HitsToKill,
  TimeToKill,
};
inline constexpr int kFightFigureCount = 11;

// How a derived statistic is named and shown: `key` for CSV, JSON and the
// help ("damage_per_second"), `label` for its line and its explanation
// ("每秒伤害"), `form` Fixed2 or Integer; `targetHp` says it needs a
// target's hit points (no figure against the plain target); `rule` names the
// rule the calculator reads where the game data marks it uncertain ("" for
// none).
struct TFigureInfo {
  FightFigure figure;
  std::string_view key;
  std::string_view label;
  TStatisticForm form;
  bool targetHp;
  std::string_view rule;
};

// The declaration of `figure`: FigureInfo(FightFigure::CritFactor).key is
// "crit_factor".
const TFigureInfo& FigureInfo(FightFigure figure);

// A chance in percent and its size, whole numbers: a crit {20, 175}
// (x1.75), a block {80, 40} (40 damage), a magical proc {35, 100}.
struct TChance {
  int32_t chancePct = 0;
  int32_t amount = 0;
};

// What one side brings to a fight beyond its boxes. Sources are in pick
// order; the figures sort what they sort themselves.
struct TFightEffects {
  bool melee = true;                 // the side's attack kind
  std::vector<TChance> crits;        // chance, multiplier in percent
  std::vector<int32_t> evasionsPct;  // each source's evasion
  // Evasion that does not stack with the sources above (a skill's, Blur):
  // the higher of the highest of these and the others' combined counts.
  std::vector<int32_t> aloneEvasionsPct;
  bool trueStrike = false;            // its attacks cannot miss
  std::vector<TChance> meleeBlocks;   // chance, damage, against melee attackers
  std::vector<TChance> rangedBlocks;  // against ranged attackers
  std::vector<TChance> procs;         // chance, magical damage
  int32_t lifestealPct = 0;           // the one orb's, the aura's and the skills', summed
  // A skill's crit is among `crits`, its block among the blocks, its
  // lifesteal in `lifestealPct`: the figures that take them say how they
  // read skills there.
  bool skillCrit = false;
  bool skillEvasion = false;  // in `evasionsPct` (Backtrack) or `aloneEvasionsPct`
  bool skillBlock = false;
  bool skillLifesteal = false;
  // The hero's own base hit-point regeneration where it is not the report's
  // 0.25 (Axe 2); the report's regeneration counts when absent.
  std::optional<double> baseHpRegen;
};

// One side of a fight: the values of its full report and its effects.
// `values` must hold Hp, DamageMin, DamageMax, DamageBonus, ArmorReductionPct,
// AttackInterval, HpRegen and MagicResistPct.
struct TFighter {
  const TReportValues* values = nullptr;
  TFightEffects effects;
};

// One derived statistic as computed: its number (an integer for HitsToKill,
// else an extended real), its text ("1.28", "∞" for a figure without end),
// its steps when explained, and why it was not computed.
struct TFigureResult {
  bool computed = false;
  bool infinite = false;  // the damage does not outpace the regeneration
  TReportNumber number;
  std::string text;
  std::vector<TExplainedStep> steps;
  std::optional<TFaultKind> fault;   // the arithmetic faulted here
  std::optional<FightFigure> takes;  // not computed: the figure it takes faulted
  bool noTarget = false;             // not computed: the plain target has no hit points
  // The rules the calculator reads for the skills that entered the figure,
  // besides its own rule (TFigureInfo::rule); none without skills.
  std::vector<std::string_view> skillRules;
};

// Every derived statistic of one side against a target, or against the
// plain target (0 armour, 0 evasion, no block, 25% magic resistance, no
// regeneration, no hit points) when it has none.
struct TFightFigures {
  std::array<TFigureResult, kFightFigureCount> figures;
  bool plainTarget = false;

  const TFigureResult& Of(FightFigure figure) const { return figures[static_cast<size_t>(figure)]; }
};

// The figures of `attacker` against `target` (null: the plain target), in
// the order of FightFigure, each operation in extended and rounded to it,
// reals written with `separator` by FixedFloatText to two decimals,
// integers by IntText. A figure whose arithmetic faults (a zero divisor, an
// overflow) says so, and the figures that take it are not computed; the
// others are. With `explain`, each figure's steps are recorded, down to its
// text. The default hero at level 1 attacks 1 / 1.28205128205128205136 =
// 0.78 times a second.
TFightFigures ComputeFightFigures(const TFighter& attacker, const TFighter* target,
                                  std::string_view separator, bool explain);

// Who falls first when two sides hit each other.
enum class TDuelOutcome : uint8_t {
  MineFallsFirst,   // the other kills mine sooner
  OtherFallsFirst,  // mine kills the other sooner
  Together,         // both in the same time
  Neither,          // neither side's damage outpaces the other's regeneration
};

// A duel both ways: each side's figures against the other, who falls first,
// and by how many seconds (the later time to kill less the sooner, "∞" when
// only one side falls, with its steps when explained).
struct TDuel {
  TFightFigures mineOnOther;
  TFightFigures otherOnMine;
  std::optional<TDuelOutcome> outcome;  // absent when a time to kill faulted
  TFigureResult margin;
};

// The duel of `mine` and `other`: DuelOf(a, b).mineOnOther is
// DuelOf(b, a).otherOnMine, and the outcome swaps with the sides.
TDuel DuelOf(const TFighter& mine, const TFighter& other, std::string_view separator, bool explain);

// The explanation of one figure as plain text, as ExplanationText writes a
// value: "每秒攻击次数(attacks_per_second) = 0.78", its steps numbered,
// then "  说明: ..." for a rule the calculator reads (the figure's own,
// then each of its skill rules), or why it was not computed. Every line ends in "\n".
std::string FigureExplanationText(const TFigureInfo& info, const TFigureResult& result);

}  // namespace dotacalc

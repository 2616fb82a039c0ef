// SPDX-License-Identifier: MIT
// A build's skills: the learned level of each of the hero's abilities, the
// switch of an active or conditional one and the stacks of a stacking one;
// the skill-point rules a build must keep; and what the learned skills add
// to the boxes, exact, under the rules by which they combine with the items.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/exact_decimal.h"
#include "core/hero_inputs.h"
#include "heroes/game_data.h"

namespace dotacalc::builds {

// One ability of the hero's, as the player set it.
struct TSkillPick {
  const heroes::Skill* skill = nullptr;
  int32_t level = 0;   // 0 .. skill->maxLevel; 0 for one levelled with another
  bool on = false;     // an active one cast, a condition met
  int32_t stacks = 0;  // 0 .. its most stacks at its level

  bool operator==(const TSkillPick&) const = default;
};

// The hero's learned skills: at most one pick an ability, in the order set.
// An ability without a pick is not learned.
struct TBuildSkills {
  std::vector<TSkillPick> picks;

  // The pick of `skill`, added unlearned when there is none yet.
  TSkillPick& PickOf(const heroes::Skill& skill);
  // The pick of `skill`, or nullptr.
  const TSkillPick* Find(const heroes::Skill& skill) const;
  // True when no pick adds anything (none, or every one unlearned and off).
  bool Empty() const;

  bool operator==(const TBuildSkills&) const = default;
};

// The boxes skills fill besides the bonus boxes: the base attack interval a
// skill replaces while on, and the skills' own magic resistance.
inline constexpr int kAttackIntervalEdit = 8;
inline constexpr int kSkillMagicResistEdit = 28;

// Stacks of an ability the game sets no maximum for: the most a build takes.
inline constexpr int32_t kMostUnboundedStacks = 1000;

// The most stacks a pick takes at its level (pick.skill set); kMostUnboundedStacks
// where the game sets none or the ability is not learned. Flesh Heap at
// level 1 takes kMostUnboundedStacks.
int32_t MostStacks(const TSkillPick& pick);

// The skill points `skills` spend: one a learned level of each ability
// (one levelled with another spends none). Dragon Blood 4 and Attribute
// Bonus 3 spend 7.
int32_t SkillPointsSpent(const TBuildSkills& skills);

// The first skill-point rule `skills` breaks for `hero` at hero level
// `level`, as a sentence a player reads; nullopt for a legal build. The
// rules: each ability is one of the hero's; a level from 0 to its maximum;
// ability level n only from the hero level the table names (basic 2n-1,
// ultimate 6/11/16, Meepo's 3/10/17, Attribute Bonus like a basic up to
// 10); an ability levelled with another takes no points; at most one point
// per hero level; the switch only for an active or conditional ability and
// only when learned; stacks only for a stacking one, from 0 to its maximum,
// abilities of one stacking group (Invoker's instances) sharing it.
// Dragon Knight at level 6 with Dragon Blood 4 gives "Dragon Blood level 4
// needs hero level 7".
std::optional<std::string> BrokenSkillRule(const heroes::TGameData& data, const heroes::Hero* hero,
                                           int32_t level, const TBuildSkills& skills);

// An effect in force that adds to no box: a fight column (crit, evasion,
// bash, lifesteal, block) for the fight figures, or one not held.
struct TSkillEffectValue {
  const heroes::Skill* skill = nullptr;
  const heroes::SkillEffect* effect = nullptr;
  ExactDecimal value;  // the value at its level, times its stacks
};

// What the learned skills add, before the items.
struct TSkillBonuses {
  // sums[n - 1] is what the skills add to box n (0 where none); Edit28 is
  // the skills' magic resistances combined, 1 - (1 - a)(1 - b)...; Edit8 is
  // not among them.
  std::array<ExactDecimal, kHeroInputTextCount> sums{};
  // given[n - 1] is true for a box some skill in force adds to.
  std::array<bool, kHeroInputTextCount> given{};
  // The base attack interval a skill in force sets (Edit8), if any.
  std::optional<ExactDecimal> attackInterval;
  // The fight columns in force, each with its stacking group on its effect.
  std::vector<TSkillEffectValue> fight;
  // Effects of a learned skill no box is fed: the rows that are no fixed
  // number of their box, and sums an integer box cannot hold exactly
  // (those are left out of their box whole, never rounded).
  std::vector<TSkillEffectValue> unfed;
  std::vector<TSkillEffectValue> notHeld;

  // True when some skill adds to a box or sets the attack interval.
  bool AnyBox() const;
};

// What `skills` of `hero` add; throws std::invalid_argument with the
// broken rule for a build that breaks one (BrokenSkillRule). Dragon Knight
// with Dragon Blood 4: sums Edit21 12 and Edit25 5; with Attribute Bonus 3
// also Edit14, Edit15 and Edit16 6 each.
TSkillBonuses SumSkillBonuses(const heroes::TGameData& data, const heroes::Hero* hero,
                              int32_t level, const TBuildSkills& skills);

}  // namespace dotacalc::builds

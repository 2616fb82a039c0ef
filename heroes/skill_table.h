// SPDX-License-Identifier: MIT
// The heroes' skills as data/skills.tsv holds them: each ability that adds
// to the hero's own statistics, its learned levels and the hero levels they
// open at, and its effects, each on one box or fight column with a value per
// level. TGameData reads them with its heroes and items.
#pragma once

#include <string_view>
#include <vector>

#include "heroes/text_table.h"

namespace dotacalc::heroes {

// When an effect is in force: always once learned (passive, aura), while the
// player switches it on (active, condition), or per stack (stacks).
enum class SkillKind { Passive, Aura, Active, Stacks, Condition };

// How many times an effect's value counts: once at its level, once per
// stack, once for the first stack, once per stack after the first, or as the
// box's new value instead of a bonus (the base attack interval).
enum class SkillCount { Level, Stack, FirstStack, FurtherStacks, Replaces };

// One effect of an ability. Every text is a view into the skill table.
struct SkillEffect {
  int edit = 0;                          // the box, 20 for damage; 0 for a fight column
  std::string_view fightColumn;          // "crit_chance" when edit is 0, else empty
  std::vector<std::string_view> values;  // one a level, "." for a real: "3", "1.5"
  SkillCount counts = SkillCount::Level;
  SkillKind kind = SkillKind::Passive;
  std::string_view stackGroup;  // "bash", "invoker_instances"; empty: adds up
  std::string_view levelOf;     // the ability whose level indexes values; empty: its own
  bool fed = true;              // false where the value is not a fixed number of its box
  std::string_view notes;
  std::string_view source;

  // True for an effect in force only while switched on (active, condition).
  bool Switched() const { return kind == SkillKind::Active || kind == SkillKind::Condition; }
};

// One ability of the table. Every text is a view into the skill table.
struct Skill {
  std::string_view key;   // "dragon_knight_dragon_blood"
  std::string_view hero;  // "dragon_knight"; "base" for every hero's Attribute Bonus
  std::vector<std::string_view> exceptHeroes;  // heroes a "base" ability is not of
  std::string_view nameEn;                     // "Dragon Blood"
  std::string_view slot;                       // "basic", "ultimate", "attributes"
  int maxLevel = 0;
  // heroLevels[n - 1] is the hero level that opens ability level n; empty
  // for an ability levelled with another one (levelledWith).
  std::vector<int> heroLevels;
  std::string_view levelledWith;  // the ability whose level it takes, when it has no points
  // maxStacks[n - 1] is the most stacks at ability level n; empty for an
  // ability without stacks or without a maximum in the game.
  std::vector<int> maxStacks;
  std::vector<SkillEffect> effects;

  // True for an ability the player spends points on.
  bool Learnable() const { return !heroLevels.empty(); }
  // True for one with an effect the player switches on, or counts stacks of.
  bool HasSwitch() const;
  bool HasStacks() const;
  // The stacking group its stacks share with other abilities ("invoker_instances"), or empty.
  std::string_view SharedStackGroup() const;
};

// The abilities of data/skills.tsv, one a key in the table's order, their
// rows gathered: Attribute Bonus first for the shipped table. A table whose
// rows do not say what the library needs (a bad box, number, kind, level)
// throws std::logic_error naming "skills.tsv", the ability and the fault.
// A table of no columns (none given) has no abilities.
std::vector<Skill> ReadSkills(const TextTable& table);

// The key of the ability every hero has unless named in its exceptHeroes.
inline constexpr std::string_view kAttributeBonusKey = "attribute_bonus";

}  // namespace dotacalc::heroes

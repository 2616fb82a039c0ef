// SPDX-License-Identifier: MIT
// The skill-point rules and the sums of the learned skills' effects; the
// values come from the skill table, the exact arithmetic from core/.
#include "builds/build_skills.h"

#include <algorithm>
#include <stdexcept>

namespace dotacalc::builds {
namespace {

// The exact decimal of a whole number: Whole(3) is 3.
ExactDecimal Whole(int64_t number) { return *ExactDecimal::Parse(std::to_string(number)); }

// A table value, which the table's reader has checked.
ExactDecimal ValueOf(std::string_view text) { return *ExactDecimal::Parse(text); }

// An owned string, so the rule messages can be built with "+".
std::string Name(const heroes::Skill& skill) { return std::string(skill.nameEn); }

// The learned level of the ability `key` in `skills`: 0 when not picked.
int32_t LevelOf(const TBuildSkills& skills, std::string_view key) {
  // A linear search by key; the first pick with that key is used. BrokenSkillRule rejects a second
  // pick of the same skill.
  for (const TSkillPick& pick : skills.picks) {
    if (pick.skill->key == key) return pick.level;
  }
  return 0;
}

// The level that indexes `effect`'s values: the pick's own, or that of the
// ability it follows (Battle Cry follows True Form, Alacrity's attack speed Wex).
int32_t EffectLevel(const TBuildSkills& skills, const TSkillPick& pick,
                    const heroes::SkillEffect& effect) {
  // An effect's own levelOf takes precedence over the skill's levelledWith. Either way the level
  // comes from another pick, so an effect of an ability at level 0 is still in force once the
  // ability it follows is learned.
  if (!effect.levelOf.empty()) return LevelOf(skills, effect.levelOf);
  if (!pick.skill->levelledWith.empty()) return LevelOf(skills, pick.skill->levelledWith);
  return pick.level;
}

// True when some effect of the pick has a level above 0.
bool Learned(const TBuildSkills& skills, const TSkillPick& pick) {
  // This is checked per effect and not on pick.level, because an ability levelled with another
  // keeps level 0 yet counts as learned when the ability it follows has a level.
  return std::any_of(
      pick.skill->effects.begin(), pick.skill->effects.end(),
      [&](const heroes::SkillEffect& e) { return EffectLevel(skills, pick, e) > 0; });
}

// The rule one pick breaks on its own, or nullopt.
std::optional<std::string> BrokenPickRule(const TBuildSkills& skills, const TSkillPick& pick,
                                          int32_t heroLevel) {
  const heroes::Skill& skill = *pick.skill;
  const std::string name = Name(skill);
  // The sign and maximum checks run before the hero-level lookup below, so its index level - 1 is
  // at least 0 and not above maxLevel - 1.
  if (pick.level < 0) return name + " level " + std::to_string(pick.level) + " is below 0";
  if (pick.level > 0 && !skill.Learnable()) {
    return name + " is levelled with another ability and takes no points of its own";
  }
  if (pick.level > skill.maxLevel) {
    return name + " level " + std::to_string(pick.level) + " is above its maximum " +
           std::to_string(skill.maxLevel);
  }
  // Ability level n reads heroLevels[n - 1]. With the header's example, Dragon Blood 4 reads entry
  // 3, which is 7, and that is above hero level 6, so the pick fails.
  if (pick.level > 0 && skill.heroLevels.at(static_cast<size_t>(pick.level) - 1) > heroLevel) {
    return name + " level " + std::to_string(pick.level) + " needs hero level " +
           std::to_string(skill.heroLevels.at(static_cast<size_t>(pick.level) - 1));
  }
  // The switch is rejected on an ability without one before it is checked for being learned. So an
  // unlearned switchless pick that is on reports "has no switch".
  if (pick.on && !skill.HasSwitch()) return name + " has no switch: it is always in force";
  if (pick.on && !Learned(skills, pick)) return name + " is switched on but not learned";
  // A non-zero count on a non-stacking ability is reported before the sign, so -1 stacks on one
  // reads "has no stacks".
  if (pick.stacks != 0 && !skill.HasStacks()) return name + " has no stacks";
  if (pick.stacks < 0) return name + " stacks " + std::to_string(pick.stacks) + " is below 0";
  if (pick.stacks > 0 && !Learned(skills, pick)) return name + " has stacks but is not learned";
  // The bound depends on the level. With maxStacks {a, b, c}, a level-2 pick allows b. The "at
  // level" suffix is added only when the table gives per-level maxima.
  if (pick.stacks > MostStacks(pick)) {
    return name + " " + std::to_string(pick.stacks) + " stacks, at most " +
           std::to_string(MostStacks(pick)) +
           (skill.maxStacks.empty() ? "" : " at level " + std::to_string(pick.level));
  }
  return std::nullopt;
}

// The rule the abilities of one shared stacking group break together, or nullopt:
// Quas 2 and Wex 2 instances are 4, at most 3.
std::optional<std::string> BrokenSharedStacks(const TBuildSkills& skills) {
  // The whole group is summed again for each of its members, and the first group over its limit is
  // returned. The limit is the largest MostStacks among the members, and all the members' stacks
  // count against it: Quas 2 and Wex 2 give 4.
  for (const TSkillPick& first : skills.picks) {
    const std::string_view group = first.skill->SharedStackGroup();
    if (group.empty()) continue;
    int32_t total = 0, most = 0;
    std::string names;
    for (const TSkillPick& pick : skills.picks) {
      if (pick.skill->SharedStackGroup() != group) continue;
      total += pick.stacks;
      most = std::max(most, MostStacks(pick));
      names += (names.empty() ? "" : ", ") + Name(*pick.skill);
    }
    if (total > most) {
      return names + ": " + std::to_string(total) + " stacks together, at most " +
             std::to_string(most);
    }
  }
  return std::nullopt;
}

// How many times `effect` counts for `stacks` stacks: once at its level,
// per stack, for the first stack, per stack after the first.
int64_t TimesCounted(const heroes::SkillEffect& effect, int32_t stacks) {
  // With 3 stacks, Stack counts 3, FirstStack 1 and FurtherStacks 2. With 0 stacks all three give
  // 0, and SumSkillBonuses then skips the effect. Level and Replaces count once whatever the
  // stacks.
  switch (effect.counts) {
    case heroes::SkillCount::Stack:
      return stacks;
    case heroes::SkillCount::FirstStack:
      return std::min<int32_t>(stacks, 1);
    case heroes::SkillCount::FurtherStacks:
      return std::max<int32_t>(stacks - 1, 0);
    case heroes::SkillCount::Level:
    case heroes::SkillCount::Replaces:
      return 1;
  }
  // Reached only when counts holds none of the listed values; 0 makes the caller skip the effect.
  return 0;
}

// True when `effect` of `pick` is in force: learned, and on when switched.
bool InForce(const TBuildSkills& skills, const TSkillPick& pick,
             const heroes::SkillEffect& effect) {
  // An effect without a switch ignores pick.on. A switched one needs both a positive level and the
  // switch on.
  return EffectLevel(skills, pick, effect) > 0 && (!effect.Switched() || pick.on);
}

// 1 - (1 - a)(1 - b)... in percent of resistances in percent: 26 and 16 give 37.84.
ExactDecimal CombinedResistance(const std::vector<ExactDecimal>& percents) {
  // 26 and 16: kept = 1 × 74 × 0.01 = 0.74, then 0.74 × 84 × 0.01 = 0.6216, giving (1 - 0.6216) ×
  // 100 = 37.84. An empty list leaves kept at 1 and gives 0.
  const ExactDecimal hundred = Whole(100), hundredth = *ExactDecimal::Parse("0.01");
  ExactDecimal kept = Whole(1);
  for (const ExactDecimal& percent : percents) kept = kept * (hundred - percent) * hundredth;
  return (Whole(1) - kept) * hundred;
}

}  // namespace

// This returns a reference into picks. The push_back below may reallocate the vector, which
// invalidates references returned earlier.
TSkillPick& TBuildSkills::PickOf(const heroes::Skill& skill) {
  for (TSkillPick& pick : picks) {
    if (pick.skill == &skill) return pick;
  }
  // A new pick is level 0, off and without stacks, so Empty() stays true.
  picks.push_back({&skill, 0, false, 0});
  return picks.back();
}

// Matches by address, where LevelOf matches by key.
const TSkillPick* TBuildSkills::Find(const heroes::Skill& skill) const {
  for (const TSkillPick& pick : picks) {
    if (pick.skill == &skill) return &pick;
  }
  return nullptr;
}

// Empty by content, not by size. Picks that are all level 0, off and stackless pass
// BrokenSkillRule even without a hero.
bool TBuildSkills::Empty() const {
  return std::all_of(picks.begin(), picks.end(), [](const TSkillPick& pick) {
    return pick.level == 0 && !pick.on && pick.stacks == 0;
  });
}

bool TSkillBonuses::AnyBox() const {
  return attackInterval.has_value() ||
         std::any_of(given.begin(), given.end(), [](bool box) { return box; });
}

int32_t MostStacks(const TSkillPick& pick) {
  const std::vector<int>& most = pick.skill->maxStacks;
  // An unlearned pick, or an ability with no per-level table, takes kMostUnboundedStacks.
  // Otherwise maxStacks is indexed by level - 1.
  if (most.empty() || pick.level < 1) return kMostUnboundedStacks;
  return most.at(static_cast<size_t>(pick.level) - 1);
}

int32_t SkillPointsSpent(const TBuildSkills& skills) {
  int32_t points = 0;
  // Raw levels are summed. An ability levelled with another must be at level 0, so it adds
  // nothing: 4 + 3 = 7.
  for (const TSkillPick& pick : skills.picks) points += pick.level;
  return points;
}

std::optional<std::string> BrokenSkillRule(const heroes::TGameData& data, const heroes::Hero* hero,
                                           int32_t level, const TBuildSkills& skills) {
  // The rules are checked in order and the first one broken is returned.
  if (skills.Empty()) return std::nullopt;
  if (hero == nullptr) return "skills are a hero's: pick the hero first";
  const std::vector<const heroes::Skill*> own = data.SkillsOf(*hero);
  // Per-pick checks come before the point total, so a foreign or duplicate ability is reported
  // rather than an over-spent total. A duplicate is found against every earlier pick, and the
  // later one is reported.
  for (size_t index = 0; index < skills.picks.size(); ++index) {
    const TSkillPick& pick = skills.picks[index];
    // Checked before Name dereferences pick.skill.
    if (pick.skill == nullptr) return "a skill pick without its ability";
    if (std::find(own.begin(), own.end(), pick.skill) == own.end()) {
      return Name(*pick.skill) + " is not an ability of " + std::string(hero->nameEn);
    }
    for (size_t before = 0; before < index; ++before) {
      if (skills.picks[before].skill == pick.skill) return Name(*pick.skill) + " is set twice";
    }
    if (std::optional<std::string> broken = BrokenPickRule(skills, pick, level)) return broken;
  }
  // One point per hero level: 7 points at hero level 6 fail, and at hero level 7 they pass.
  if (const int32_t points = SkillPointsSpent(skills); points > level) {
    return std::to_string(points) + " skill points at hero level " + std::to_string(level) +
           ": one point per hero level";
  }
  return BrokenSharedStacks(skills);
}

TSkillBonuses SumSkillBonuses(const heroes::TGameData& data, const heroes::Hero* hero,
                              int32_t level, const TBuildSkills& skills) {
  // Validation comes first, so the level lookups below only ever run on a legal build.
  if (std::optional<std::string> broken = BrokenSkillRule(data, hero, level, skills)) {
    throw std::invalid_argument(*broken);
  }
  TSkillBonuses bonuses;
  std::vector<ExactDecimal> resistances;
  std::array<std::vector<TSkillEffectValue>, kHeroInputTextCount> parts;
  for (const TSkillPick& pick : skills.picks) {
    for (const heroes::SkillEffect& effect : pick.skill->effects) {
      if (!InForce(skills, pick, effect)) continue;
      const int64_t times = TimesCounted(effect, pick.stacks);
      if (times == 0) continue;
      // InForce guarantees a level of at least 1, so the index is at least 0. The level may be
      // another ability's (EffectLevel). For a Stack effect with value 3 at 4 stacks, the value is
      // 12.
      const size_t index = static_cast<size_t>(EffectLevel(skills, pick, effect)) - 1;
      const ExactDecimal value = ValueOf(effect.values.at(index)) * Whole(times);
      const TSkillEffectValue part{pick.skill, &effect, value};
      // Routing: effects not fed go to unfed, edit 0 to the fight list, and Replaces sets
      // attackInterval (a later one overwrites an earlier one). All others collect in their box's
      // parts to be summed.
      if (!effect.fed) {
        bonuses.unfed.push_back(part);
      } else if (effect.edit == 0) {
        bonuses.fight.push_back(part);
      } else if (effect.counts == heroes::SkillCount::Replaces) {
        bonuses.attackInterval = value;
      } else {
        parts[static_cast<size_t>(effect.edit) - 1].push_back(part);
      }
    }
  }
  for (int edit = 1; edit <= kHeroInputTextCount; ++edit) {
    const std::vector<TSkillEffectValue>& box = parts[static_cast<size_t>(edit) - 1];
    if (box.empty()) continue;
    std::vector<ExactDecimal> values;
    for (const TSkillEffectValue& part : box) values.push_back(part.value);
    ExactDecimal sum;
    // Magic resistances combine multiplicatively; every other box adds its parts.
    if (edit == kSkillMagicResistEdit) {
      sum = CombinedResistance(values);
    } else {
      for (const ExactDecimal& value : values) sum = sum + value;
    }
    // A fractional sum for an integer box is never rounded. All that box's parts move to notHeld,
    // and the box stays unset with given false.
    if (HeroInputFieldOfEdit(edit).integerField != nullptr && !sum.IsWhole()) {
      bonuses.notHeld.insert(bonuses.notHeld.end(), box.begin(), box.end());
      continue;
    }
    bonuses.sums[static_cast<size_t>(edit) - 1] = sum;
    bonuses.given[static_cast<size_t>(edit) - 1] = true;
  }
  return bonuses;
}

}  // namespace dotacalc::builds

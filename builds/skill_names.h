// SPDX-License-Identifier: MIT
// A build's skills written as text and read back, as the tool's --skill and
// the share link's skill= write them: "dragon_blood:4", "warcry:on",
// "flesh_heap:stacks=3", an ability named by its key, its English name or
// a short name unique among the hero's abilities.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "builds/build_skills.h"
#include "heroes/game_data.h"

namespace dotacalc::builds {

// The abilities of `hero` that `name` names: its key
// ("dragon_knight_dragon_blood"), its English name in any case ("dragon
// blood"), or an end of its key after an "_" ("dragon_blood", "blood").
// One match for a name that names one; none or several otherwise.
std::vector<const heroes::Skill*> SkillsNamed(const heroes::TGameData& data,
                                              const heroes::Hero& hero, std::string_view name);

// The name a text writes for `skill` of `hero`'s: its key without the
// hero's key and "_" ("dragon_blood"), or the key itself for one of every
// hero (attribute_bonus) or where that end is not unique.
std::string SkillShortName(const heroes::TGameData& data, const heroes::Hero& hero,
                           const heroes::Skill& skill);

// Sets `pick` of `skill` from the value after the ":": a level ("4"),
// "on" or "stacks=N"; the problem, or "" when it reads: "x" gives "\"x\"
// for Dragon Blood: give a level from 0 to 4, \"on\" or \"stacks=N\"".
std::string ApplySkillValue(const heroes::Skill& skill, std::string_view value, TSkillPick& pick);

// The texts of each pick that adds something, in pick order, a level
// before the switch before the stacks: {"dragon_blood:4",
// "elder_dragon_form:1", "elder_dragon_form:on"}.
std::vector<std::string> SkillTexts(const heroes::TGameData& data, const heroes::Hero& hero,
                                    const TBuildSkills& skills);

}  // namespace dotacalc::builds

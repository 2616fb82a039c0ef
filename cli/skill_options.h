// SPDX-License-Identifier: MIT
// The tool's skill options read against the hero of the command line:
// --skill=NAME:LEVEL, --skill=NAME:on, --skill=NAME:stacks=N and
// --attribute-bonus=N, made the build's skills under the skill-point rules.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "builds/build_skills.h"
#include "heroes/game_data.h"

namespace dotacalc::cli {

// The ability of `hero` that `name` names (builds::SkillsNamed: its key,
// English name or a short name unique among the hero's abilities); else
// the problem with the closest names: "Dragon Knight has no skill \"dragon_blod\" (did you mean
// \"dragon_blood\"?)".
std::variant<const heroes::Skill*, std::string> SkillNamed(const heroes::TGameData& data,
                                                           const heroes::Hero& hero,
                                                           std::string_view name);

// The skills of the --skill texts (each "NAME:LEVEL", "NAME:on" or
// "NAME:stacks=N", several for one ability combining) and of
// --attribute-bonus (`attributeBonus` below 0 when not given) for `hero` at
// `level`; or the problem, the broken rule named: "Dragon Blood level 4
// needs hero level 7". Without a hero, any skill is the problem "skills
// are a hero's: give --hero".
std::variant<builds::TBuildSkills, std::string> SkillsOfOptions(
    const heroes::TGameData& data, const heroes::Hero* hero, int32_t level,
    const std::vector<std::string>& skillTexts, int32_t attributeBonus);

}  // namespace dotacalc::cli

// SPDX-License-Identifier: MIT
// A build in a fight: what its hero and items bring beyond the boxes (the
// items' fight effects, the hero's attack kind and own base regeneration),
// its report's values, and its figures against a target build or the
// plain target, or its duel with another build.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "builds/build.h"
#include "core/fight.h"
#include "core/report_values.h"

namespace dotacalc::builds {

// The fight effects of the build's hero, items and skills, in slot order:
// every crit, evasion, block and proc of each item (each copy), True
// Strike, the lifesteal of the first lifesteal orb picked with the aura's
// added (one aura), the effects for the hero's melee or ranged attack; then
// the fight columns of the skills in force (a crit each ability, 100%
// where it has only a multiplier; Blur-like evasion apart, among
// aloneEvasionsPct; a block at 100% against both kinds; lifesteal added);
// the hero's base regeneration where it is not the report's 0.25. Pudge
// with Vanguard: melee, a melee block {80, 40} and a ranged block {80, 20};
// Phantom Assassin with Coup de Grace 3: a crit {15, 450}. A build that
// breaks a skill-point rule throws std::invalid_argument (SumSkillBonuses).
TFightEffects FightEffectsOf(const TBuild& build);

// The named effects of skills: a bash of the bash group (one counts, with
// the items' own: it is named once), and a chance to stun outside it
// (Headshot).
inline constexpr std::string_view kBashEffect = "bash";
inline constexpr std::string_view kStunOutsideBashEffect = "stun_outside_bash";

// What the build's items, then its skills in force, do that the figures
// name and do not count, each once in slot order: Skull Basher gives
// "bash", and so does Time Lock, with Skull Basher or without.
std::vector<std::string_view> NamedFightEffects(const TBuild& build);

// A build ready to fight: the values of its report at its level and its
// effects; `Fighter()` is the side the figures take, valid while this lives.
struct TBuildFighter {
  TReportValues values;
  TFightEffects effects;

  bool Failed() const { return values.failed; }
  TFighter Fighter() const { return {&values, effects}; }
};

// `build` calculated at its level with `separator`, the lines discarded.
TBuildFighter FighterOf(const TBuild& build, std::string_view separator);

// `build` as a comparison takes it at another hero level `level`: its
// boxes, and its items' and skills' effects, as they stand at the build's
// own level (the level its skills were learned for), its report at
// `level`. Phantom Assassin at 16 with Coup de Grace 3, at level 5: the
// hero of level 5 with the boxes and the crit of level 16, where moving
// the build itself to level 5 would break its skill points.
TBuildFighter FighterAtLevel(const TBuild& build, std::string_view separator, int32_t level);

// `values` (a report already computed) with the build's effects.
TBuildFighter FighterOf(const TBuild& build, const TReportValues& values);

}  // namespace dotacalc::builds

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

// The fight effects of the build's hero and items, in slot order: every
// crit, evasion, block and proc of each item (each copy), True Strike, the
// lifesteal of the first lifesteal orb picked with the aura's added (one
// aura), the effects for the hero's melee or ranged attack; the hero's base
// regeneration where it is not the report's 0.25. Pudge with Vanguard:
// melee, a melee block {80, 40} and a ranged block {80, 20}.
TFightEffects FightEffectsOf(const TBuild& build);

// What the build's items do that the figures name and do not count, each
// once in slot order: Skull Basher gives "bash".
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

// `values` (a report already computed) with the build's effects.
TBuildFighter FighterOf(const TBuild& build, const TReportValues& values);

}  // namespace dotacalc::builds

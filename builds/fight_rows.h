// SPDX-License-Identifier: MIT
// The fight figures beside the report's values: a build's figures level by
// level against a target (the page's chart), and two builds' figures side by
// side at one level, each against the other, with their exact difference
// (the page's comparison). The figures are the core's (ComputeFightFigures,
// DuelOf); nothing here computes one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builds/build.h"
#include "core/fight.h"
#include "rows/comparison.h"
#include "rows/level_range.h"
#include "rows/level_rows.h"

namespace dotacalc::builds {

// The figures of `build` (its boxes read and its figures written with
// `separator`) at each level of `levels`, in level order, against `target`
// (null: the plain target) at the target's own level, its boxes read with
// `targetSeparator`: what dotacalc-cli --all-levels --fight --target writes
// in its fields. None for a level whose report fails, and none at any level
// when the target's fails. Pudge with Vanguard, levels 1 to 25, against
// Phantom Assassin with Butterfly at 16: 25 sets of figures, that of level
// 16 the fight block's of the same two builds.
std::vector<std::optional<TFightFigures>> LevelFightFigures(const TBuild& build,
                                                            std::string_view separator,
                                                            const TBuild* target,
                                                            std::string_view targetSeparator,
                                                            rows::TLevelRange levels);

// The values of `build`'s report (its boxes read once with `separator`) at
// each level of `levels`, as the level rows compute them.
std::vector<rows::TLevelValues> LevelValuesOf(const TBuild& build, std::string_view separator,
                                              rows::TLevelRange levels);

// The same figures over reports already computed: `levels` the values of
// `build`'s report at each of its levels (LevelValuesOf), one set of
// figures (or none) for each.
std::vector<std::optional<TFightFigures>> LevelFightFigures(
    const TBuild& build, const std::vector<rows::TLevelValues>& levels, std::string_view separator,
    const TBuild* target, std::string_view targetSeparator);

// One figure of two builds, each against the other: the texts with "." as
// separator ("" where that side has none: its report or the figure
// faulted), the difference this minus the other (DecimalDifference; none
// where a text is missing or "∞"), and what it says of this build by the
// figure's own better way (FigureBetterWhen); a time to kill without end is
// longer than any other and the same as another without end.
struct TComparedFigure {
  FightFigure figure;
  std::string thisText;
  std::string otherText;
  std::optional<std::string> difference;
  rows::TVerdict verdict = rows::TVerdict::Unknown;
};

// The duel of `mine` and `other` (each with its separator) both at `level`,
// each taken there as FighterAtLevel takes it:
// every figure of mine against the other beside the other's against mine,
// in FightFigure order, as dotacalc-cli --fight --target writes each side
// at that level; empty when either report fails. Pudge with Vanguard
// against Phantom Assassin with Butterfly at 16: the damage per second
// entry is {DamagePerSecond, "28.19", ..., ...}.
std::vector<TComparedFigure> CompareFightFigures(const TBuild& mine, std::string_view mineSeparator,
                                                 const TBuild& other,
                                                 std::string_view otherSeparator, int32_t level);

}  // namespace dotacalc::builds

// SPDX-License-Identifier: MIT
// What names a build to a player: its caption (the hero, the level and the
// items, or "自定义" for boxes typed by hand) and the gold its items cost,
// the same words and number on the page, in the window and in the tool.
#pragma once

#include <cstdint>
#include <string>

#include "builds/build.h"
#include "rows/level_range.h"

namespace dotacalc::builds {

// An attribute as the window's radio buttons name it: "力量", "敏捷" or
// "智力"; AttributeName(PrimaryAttribute::Agility) is "敏捷".
std::string_view AttributeName(PrimaryAttribute attribute);

// The caption of a build whose boxes were typed rather than picked.
inline constexpr std::string_view kCustomBuildCaption = "自定义";

// True when the build's boxes are typed rather than picked: it has no hero,
// or a box typed with `separator` holds another text than its picks give it
// (PickedTexts). A typed text equal to the picked one does not count, so
// that a page whose boxes all hold what the picks wrote is still the picks.
bool IsCustomBuild(const TBuild& build, std::string_view separator);

// The build's caption at `levels`: the hero's Chinese name, the level and
// the items' Chinese names in slot order joined by "、", Power Treads with
// its attribute when one is set, "·" between the parts; kCustomBuildCaption
// for a custom build (IsCustomBuild). Pudge at 11 with Bracer and Yasha:
// "帕吉 · 11级 · 护腕、夜叉"; Pudge alone at levels 1 to 25: "帕吉 · 1到25级".
std::string BuildCaption(const TBuild& build, std::string_view separator, rows::TLevelRange levels);
// The same at the build's own level.
std::string BuildCaption(const TBuild& build, std::string_view separator);

// The gold the build's items cost: each slot's item at its table's cost
// (Power Treads its one cost whatever its attribute), 0 without items.
// Bracer and Yasha: 525 + 2050 = 2575.
int64_t BuildCost(const TBuild& build);

// The cost as the page and the window show it beside the item slots:
// "物品总价：2575金" for Bracer and Yasha, "物品总价：0金" without items.
std::string BuildCostCaption(const TBuild& build);

}  // namespace dotacalc::builds

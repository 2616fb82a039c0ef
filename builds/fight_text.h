// SPDX-License-Identifier: MIT
// The fight block's lines, as the tool writes them after a report and the
// page's fight panel shows them: "战斗:" and the build's figures one a line
// against its target, what its items do that is not counted, the duel both
// ways with a target, and each figure's steps when explained.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builds/build.h"
#include "builds/build_fight.h"
#include "core/fight.h"

namespace dotacalc::builds {

// How the block names a build: its hero's Chinese name (or "自定义"), its
// level and its items: "幻影刺客 16级 蝴蝶".
std::string FightBuildName(const TBuild& build);

// The build's cost as the fight block's last figure and the formats'
// field after the others: its key and its label.
inline constexpr std::string_view kBuildCostKey = "build_cost";
inline constexpr std::string_view kBuildCostLabel = "物品总价";

// The figures' block: "战斗:", the target ("目标:普通目标(...)" or
// "目标:" and `targetName`), one "label:text" line a figure computed or
// faulted, "物品总价:" and `buildCost` (BuildCost, 0 without items), and
// "未计入:" with the named effects when there are any. The figures against
// the plain target leave out the two that need its hit points. Every line
// ends in "\n".
std::string FightBlockText(const TFightFigures& figures, std::string_view targetName,
                           const std::vector<std::string_view>& named, int64_t buildCost);

// The duel's lines: "对决:", each side's time to kill the other, and who
// falls first and by how many seconds.
std::string DuelText(const TDuel& duel);

// The block's heading and why it has no figures: "战斗:" and that this
// build's report did not complete, or "目标:" `targetName` and that the
// target's did not.
std::string ReportFailedFightText();
std::string TargetFailedFightText(std::string_view targetName);

// The block without explanations of `build` (its boxes read with
// `separator`) at its level against `target` (null: the plain target) at
// its own level, its boxes read with `targetSeparator`: the figures' block
// and, with a target, the duel's lines, as the tool writes them for
// --fight --target. Pudge with Vanguard at 16 against Phantom Assassin with
// Butterfly at 16 begins "战斗:\n目标:幻影刺客 16级 蝴蝶\n".
std::string FightLinesText(const TBuild& build, std::string_view separator, const TBuild* target,
                           std::string_view targetSeparator);

// FightLinesText's lines with what stands behind them: `text`, the lines;
// `figureKeys`, by line, the key of the figure of this build the line shows
// ("" for the heading, the target, the cost, the named effects and the
// duel's lines);
// `figures`, this build's figures against the target, each with its steps
// when `explain` (none when either report failed). The block of Pudge at 16
// against the plain target has figureKeys "", "", "attacks_per_second", ...
struct TFightLines {
  std::string text;
  std::vector<std::string_view> figureKeys;
  std::optional<TFightFigures> figures;
};
TFightLines FightLinesOf(const TBuild& build, std::string_view separator, const TBuild* target,
                         std::string_view targetSeparator, bool explain);

// Each figure's explanation, and with a duel its margin's.
std::string FightExplanationText(const TFightFigures& figures);
std::string DuelExplanationText(const TDuel& duel);

}  // namespace dotacalc::builds

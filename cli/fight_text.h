// SPDX-License-Identifier: MIT
// The tool's fight block: after a report, "战斗:" and the build's figures
// one a line against its target, what its items do that is not counted, the
// duel both ways with a target, and each figure's steps when explained.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/fight.h"

namespace dotacalc::cli {

// The figures' block: "战斗:", the target ("目标:普通目标(...)" or
// "目标:" and `targetName`), one "label:text" line a figure computed or
// faulted, and "未计入:" with the named effects when there are any. The
// figures against the plain target leave out the two that need its hit
// points. Every line ends in "\n".
std::string FightBlockText(const TFightFigures& figures, std::string_view targetName,
                           const std::vector<std::string_view>& named);

// The duel's lines: "对决:", each side's time to kill the other, and who
// falls first and by how many seconds.
std::string DuelText(const TDuel& duel);

// Each figure's explanation, and with a duel its margin's.
std::string FightExplanationText(const TFightFigures& figures);
std::string DuelExplanationText(const TDuel& duel);

}  // namespace dotacalc::cli

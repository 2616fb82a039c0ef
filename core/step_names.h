// SPDX-License-Identifier: MIT
// The names of the explanation's steps that the report and the fight
// figures share (TExplainedName): the constants 1, 100 and the report's base
// hit-point regeneration 0.25, the average damage's two steps and the
// integer text. Each is one object, whose address a step keeps.
#pragma once

#include "explanation.h"

namespace dotacalc {

// The constants, each named by its decimal.
inline constexpr TExplainedName kOneName{"one", "1"};
inline constexpr TExplainedName kHundredName{"hundred", "100"};
inline constexpr TExplainedName kBaseHpRegenName{"base_hp_regen", "0.25"};

// The average damage: the minimum plus the maximum, then the half of it.
inline constexpr TExplainedName kMinPlusMax{"min_plus_max", "最小加最大"};
inline constexpr TExplainedName kAverage{"average", "平均攻击力"};

// An integer written as its line shows it.
inline constexpr TExplainedName kIntegerText{"text_integer", "写成整数"};

}  // namespace dotacalc

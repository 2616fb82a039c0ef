// SPDX-License-Identifier: MIT
// Which way each fight figure is better for the side that has it, as the
// registry says it of the report's statistics (TStatistic::better): one
// entry a figure, in FightFigure order, so that a new figure cannot be
// compared before it says which way it is better.
#pragma once

#include <array>

#include "fight.h"
#include "statistics.h"

namespace dotacalc {

namespace figure_better_detail {

struct TFigureBetter {
  FightFigure figure;
  TBetterWhen better;
};

using F = FightFigure;
inline constexpr std::array<TFigureBetter, kFightFigureCount> kFigureBetter = {{
    {F::AttacksPerSecond, TBetterWhen::Higher},
    {F::AverageHit, TBetterWhen::Higher},
    {F::PhysicalEhp, TBetterWhen::Higher},
    {F::MagicalEhp, TBetterWhen::Higher},
    {F::CritFactor, TBetterWhen::Higher},
    {F::HitOnTarget, TBetterWhen::Higher},
    {F::ProcDamage, TBetterWhen::Higher},
    {F::DamagePerSecond, TBetterWhen::Higher},
    {F::LifestealPerSecond, TBetterWhen::Higher},
    {F::HitsToKill, TBetterWhen::Lower},  // fewer hits to kill the other
    {F::TimeToKill, TBetterWhen::Lower},  // and sooner
}};

constexpr bool InFigureOrder() {
  for (size_t i = 0; i < kFigureBetter.size(); ++i) {
    if (static_cast<size_t>(kFigureBetter[i].figure) != i) return false;
  }
  return true;
}
static_assert(InFigureOrder(), "one entry a fight figure, in FightFigure order");

}  // namespace figure_better_detail

// Which way `figure` is better: FigureBetterWhen(FightFigure::DamagePerSecond)
// is Higher, FigureBetterWhen(FightFigure::TimeToKill) Lower.
constexpr TBetterWhen FigureBetterWhen(FightFigure figure) {
  return figure_better_detail::kFigureBetter[static_cast<size_t>(figure)].better;
}

}  // namespace dotacalc

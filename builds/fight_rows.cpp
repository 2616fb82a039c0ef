// SPDX-License-Identifier: MIT
// A build's fight figures by level and two builds' figures side by side,
// from the build library's fighters and the core's figures; the
// differences are the printed texts' exact decimal ones.
#include "builds/fight_rows.h"

#include "builds/build_fight.h"
#include "core/exact_decimal.h"
#include "core/figure_better.h"

namespace dotacalc::builds {
namespace {

// What one side shows of a figure: its text, or "" where it has none.
std::string FigureText(const TFightFigures& figures, FightFigure figure) {
  const TFigureResult& result = figures.Of(figure);
  return result.computed ? result.text : std::string();
}

// The verdict of a figure one side or both have without end: that side's
// figure is the higher, two such are the same.
rows::TVerdict EndlessVerdict(bool mineEndless, bool otherEndless, FightFigure figure) {
  if (mineEndless && otherEndless) return rows::TVerdict::Same;
  const bool higherIsBetter = FigureBetterWhen(figure) == TBetterWhen::Higher;
  return mineEndless == higherIsBetter ? rows::TVerdict::Better : rows::TVerdict::Worse;
}

TComparedFigure ComparedFigure(const TDuel& duel, FightFigure figure) {
  const TFigureResult& mine = duel.mineOnOther.Of(figure);
  const TFigureResult& other = duel.otherOnMine.Of(figure);
  TComparedFigure compared{figure, FigureText(duel.mineOnOther, figure),
                           FigureText(duel.otherOnMine, figure), std::nullopt,
                           rows::TVerdict::Unknown};
  if (compared.thisText.empty() || compared.otherText.empty()) return compared;
  if (mine.infinite || other.infinite) {
    compared.verdict = EndlessVerdict(mine.infinite, other.infinite, figure);
    return compared;
  }
  compared.difference = DecimalDifference(compared.thisText, compared.otherText);
  compared.verdict = rows::VerdictOf(compared.difference, FigureBetterWhen(figure));
  return compared;
}

}  // namespace

std::vector<rows::TLevelValues> LevelValuesOf(const TBuild& build, std::string_view separator,
                                              rows::TLevelRange levels) {
  // The boxes do not change with the level: read once, as the level rows read them.
  return rows::CalculateLevelValues(ReadHeroInputs(BoxTexts(build, separator), separator), levels,
                                    build.primary, separator);
}

std::vector<std::optional<TFightFigures>> LevelFightFigures(const TBuild& build,
                                                            std::string_view separator,
                                                            const TBuild* target,
                                                            std::string_view targetSeparator,
                                                            rows::TLevelRange levels) {
  return LevelFightFigures(build, LevelValuesOf(build, separator, levels), separator, target,
                           targetSeparator);
}

std::vector<std::optional<TFightFigures>> LevelFightFigures(
    const TBuild& build, const std::vector<rows::TLevelValues>& levels, std::string_view separator,
    const TBuild* target, std::string_view targetSeparator) {
  std::optional<TBuildFighter> opponent;
  if (target != nullptr) opponent = FighterOf(*target, targetSeparator);
  std::vector<std::optional<TFightFigures>> figures(levels.size());
  if (opponent && opponent->Failed()) return figures;
  const TFightEffects effects = FightEffectsOf(build);
  const TFighter side = opponent ? opponent->Fighter() : TFighter{};
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i].values.failed) continue;
    figures[i] = ComputeFightFigures({&levels[i].values, effects}, opponent ? &side : nullptr,
                                     separator, false);
  }
  return figures;
}

std::vector<TComparedFigure> CompareFightFigures(const TBuild& mine, std::string_view mineSeparator,
                                                 const TBuild& other,
                                                 std::string_view otherSeparator, int32_t level) {
  const TBuildFighter mineFighter = FighterAtLevel(mine, mineSeparator, level);
  const TBuildFighter otherFighter = FighterAtLevel(other, otherSeparator, level);
  std::vector<TComparedFigure> compared;
  if (mineFighter.Failed() || otherFighter.Failed()) return compared;
  const TDuel duel = DuelOf(mineFighter.Fighter(), otherFighter.Fighter(), ".", false);
  for (int i = 0; i < kFightFigureCount; ++i) {
    compared.push_back(ComparedFigure(duel, static_cast<FightFigure>(i)));
  }
  return compared;
}

}  // namespace dotacalc::builds

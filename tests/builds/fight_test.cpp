// SPDX-License-Identifier: MIT
// A build in a fight: the effects its hero and items bring (which lifesteal
// counts, whose blocks, True Strike), and the figures and the duel built on
// them where a rule decides (a fault names its figure and what takes it,
// regeneration beyond the damage, the duel's two sides swapped), and which
// lines the fight block shows for a build, a target or neither.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "builds/build_fight.h"
#include "builds/fight_text.h"
#include "fight_builds.h"

namespace dotacalc::builds {
namespace {

TEST(FightEffects, WhatHeroesAndItemsBring) {
  const struct {
    const char* what;
    TBuild build;
    bool melee;
    int32_t lifestealPct;
    size_t crits, evasions, meleeBlocks, rangedBlocks, procs;
    bool trueStrike;
  } cases[] = {
      {"a melee hero with Vanguard blocks for both kinds of attacker",
       BuildOf("pudge", {"vanguard"}), true, 0, 0, 0, 1, 1, 0, false},
      {"the first lifesteal orb counts, the melee aura adds once",
       BuildOf("sven", {"helm_of_the_dominator", "satanic", "vladmir", "vladmir"}), true, 15 + 16,
       0, 0, 0, 0, 0, false},
      {"a ranged hero's aura lifesteal is none", BuildOf("sniper", {"vladmir"}), false, 0, 0, 0, 0,
       0, 0, false},
      {"every copy of a crit or an evasion counts",
       BuildOf("phantom_assassin", {"lesser_crit", "lesser_crit", "butterfly", "butterfly"}), true,
       0, 2, 2, 0, 0, 0, false},
      {"Monkey King Bar: a proc and True Strike", BuildOf("sniper", {"monkey_king_bar"}), false, 0,
       0, 0, 0, 0, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TFightEffects effects = FightEffectsOf(c.build);
    EXPECT_EQ(effects.melee, c.melee);
    EXPECT_EQ(effects.lifestealPct, c.lifestealPct);
    EXPECT_EQ(effects.crits.size(), c.crits);
    EXPECT_EQ(effects.evasionsPct.size(), c.evasions);
    EXPECT_EQ(effects.meleeBlocks.size(), c.meleeBlocks);
    EXPECT_EQ(effects.rangedBlocks.size(), c.rangedBlocks);
    EXPECT_EQ(effects.procs.size(), c.procs);
    EXPECT_EQ(effects.trueStrike, c.trueStrike);
  }
  EXPECT_EQ(FightEffectsOf(BuildOf("axe", {})).baseHpRegen, 2.0);
  EXPECT_FALSE(FightEffectsOf(BuildOf("pudge", {})).baseHpRegen.has_value());
  EXPECT_EQ(NamedFightEffects(BuildOf("pudge", {"basher", "bfury", "abyssal_blade"})),
            (std::vector<std::string_view>{"bash", "cleave"}));
  EXPECT_TRUE(NamedFightEffects(BuildOf("sniper", {"bfury"})).empty());
}

TEST(FightFigures, AFaultNamesItsFigureAndWhatTakesItStops) {
  TBuild pole = BuildOf("axe", {}, 5);
  pole.Type(21, "1e30");  // bonus armour: the reduction is 100, its let-through 0
  const TBuildFighter fighter = FighterOf(pole, ".");
  ASSERT_FALSE(fighter.Failed());
  const TFightFigures figures = ComputeFightFigures(fighter.Fighter(), nullptr, ".", true);
  const TFigureResult& ehp = figures.Of(FightFigure::PhysicalEhp);
  EXPECT_FALSE(ehp.computed);
  EXPECT_EQ(ehp.fault, TFaultKind::DivisionByZero);
  ASSERT_FALSE(ehp.steps.empty());
  EXPECT_EQ(ehp.steps.back().result.kind, TNumberKind::None);  // the step it stopped
  EXPECT_TRUE(figures.Of(FightFigure::DamagePerSecond).computed);
  EXPECT_TRUE(figures.Of(FightFigure::HitsToKill).noTarget);
  EXPECT_TRUE(figures.plainTarget);
}

TEST(FightFigures, RegenerationBeyondTheDamageNeverEnds) {
  TBuild healer = BuildOf("axe", {}, 5);
  healer.Type(25, "100000");  // bonus hit-point regeneration
  const TBuildFighter axe = FighterOf(BuildOf("axe", {}, 5), ".");
  const TBuildFighter target = FighterOf(healer, ".");
  const TDuel duel = DuelOf(axe.Fighter(), target.Fighter(), ".", false);
  EXPECT_TRUE(duel.mineOnOther.Of(FightFigure::TimeToKill).infinite);
  EXPECT_EQ(duel.mineOnOther.Of(FightFigure::TimeToKill).text, "∞");
  EXPECT_FALSE(duel.otherOnMine.Of(FightFigure::TimeToKill).infinite);
  EXPECT_EQ(duel.outcome, TDuelOutcome::MineFallsFirst);
  EXPECT_TRUE(duel.margin.infinite);
}

TEST(FightFigures, SwappingTheDuelsSidesSwapsItsFigures) {
  const TBuildFighter pudge = FighterOf(BuildOf("pudge", {"vanguard"}), ".");
  const TBuildFighter assassin = FighterOf(BuildOf("phantom_assassin", {"butterfly"}), ".");
  const TDuel ab = DuelOf(pudge.Fighter(), assassin.Fighter(), ".", false);
  const TDuel ba = DuelOf(assassin.Fighter(), pudge.Fighter(), ".", false);
  for (int i = 0; i < kFightFigureCount; ++i) {
    SCOPED_TRACE(FigureInfo(static_cast<FightFigure>(i)).key);
    EXPECT_EQ(ab.mineOnOther.figures[static_cast<size_t>(i)].text,
              ba.otherOnMine.figures[static_cast<size_t>(i)].text);
    EXPECT_EQ(ab.otherOnMine.figures[static_cast<size_t>(i)].text,
              ba.mineOnOther.figures[static_cast<size_t>(i)].text);
  }
  ASSERT_TRUE(ab.outcome && ba.outcome);
  EXPECT_EQ(*ab.outcome, TDuelOutcome::MineFallsFirst);
  EXPECT_EQ(*ba.outcome, TDuelOutcome::OtherFallsFirst);
  EXPECT_EQ(ab.margin.text, ba.margin.text);
}

// `build` with box `edit` typed empty: its report stops at that box.
TBuild WithEmptyBox(TBuild build, int edit) {
  build.Type(edit, "");
  return build;
}

TEST(FightLines, TheBlockNamesItsTargetAndAddsTheDuelOnlyAgainstOne) {
  const TBuild pudge = BuildOf("pudge", {"vanguard"});
  const TBuild assassin = BuildOf("phantom_assassin", {"butterfly"});
  const TBuild failing = WithEmptyBox(assassin, 14);
  const struct {
    const char* what;
    TBuild build;
    const TBuild* target;
    std::string begins;
    bool duel;
  } cases[] = {
      {"the plain target is named", pudge, nullptr, "战斗:\n目标:普通目标(", false},
      {"a target build is named and fought both ways", pudge, &assassin,
       "战斗:\n目标:幻影刺客 16级 蝴蝶\n", true},
      {"this build's report failed", failing, &pudge, ReportFailedFightText(), false},
      {"the target's report failed", pudge, &failing,
       TargetFailedFightText(FightBuildName(failing)), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string lines = FightLinesText(c.build, ".", c.target, ".");
    EXPECT_EQ(lines.substr(0, c.begins.size()), c.begins);
    EXPECT_EQ(lines.find("对决:\n") != std::string::npos, c.duel);
  }
  const TFightLines keyed = FightLinesOf(pudge, ".", &assassin, ".", true);
  size_t start = 0;
  for (std::string_view key : keyed.figureKeys) {
    const size_t end = keyed.text.find('\n', start);
    const std::string line = keyed.text.substr(start, end - start);
    start = end + 1;
    SCOPED_TRACE(line);
    if (key.empty()) continue;
    const FightFigure figure = [key] {
      for (int i = 0;; ++i) {
        if (FigureInfo(static_cast<FightFigure>(i)).key == key) return static_cast<FightFigure>(i);
      }
    }();
    EXPECT_EQ(line, std::string(FigureInfo(figure).label) + ":" + keyed.figures->Of(figure).text);
    EXPECT_FALSE(keyed.figures->Of(figure).steps.empty());
  }
  EXPECT_EQ(start, keyed.text.size());
  EXPECT_EQ(FightLinesText(pudge, ".", &failing, "."),
            "战斗:\n目标:幻影刺客 16级 蝴蝶\n出错: 目标的报告未能算完, 没有战斗数据\n");
}

}  // namespace
}  // namespace dotacalc::builds

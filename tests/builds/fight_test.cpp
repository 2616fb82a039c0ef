// SPDX-License-Identifier: MIT
// A build in a fight: the effects its hero and items bring (which lifesteal
// counts, whose blocks, True Strike), and the figures and the duel built on
// them where a rule decides (a fault names its figure and what takes it,
// regeneration beyond the damage, the duel's two sides swapped), and which
// lines the fight block shows for a build, a target or neither.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "builds/build_fight.h"
#include "builds/build_link.h"
#include "builds/fight_text.h"
#include "fight_builds.h"

namespace dotacalc::builds {
namespace {

// The cases count what FightEffectsOf collects from the hero and items; only lifesteal and True
// Strike are checked by value.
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
  // In the Sven case, 15 + 16 is one orb and one aura. The second orb and the second Vladmir add
  // nothing.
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
  // baseHpRegen is optional: Axe's data gives 2.0 and Pudge's gives none.
  EXPECT_EQ(FightEffectsOf(BuildOf("axe", {})).baseHpRegen, 2.0);
  EXPECT_FALSE(FightEffectsOf(BuildOf("pudge", {})).baseHpRegen.has_value());
  // Three items give two names, with Skull Basher and Abyssal Blade sharing one "bash". Sniper
  // with Battle Fury gets no cleave.
  EXPECT_EQ(NamedFightEffects(BuildOf("pudge", {"basher", "bfury", "abyssal_blade"})),
            (std::vector<std::string_view>{"bash", "cleave"}));
  EXPECT_TRUE(NamedFightEffects(BuildOf("sniper", {"bfury"})).empty());
}

// `build` with the skill `key` learned at `level`, switched on when `on`.
TBuild WithSkill(TBuild build, std::string_view key, int32_t level, bool on = false) {
  // The skill is looked up by key in the whole data set's skill list. PickOf returns a reference
  // into build.skills, so the level and switch are set on the copy that is returned.
  for (const heroes::Skill& skill : build.data->Skills()) {
    if (skill.key != key) continue;
    TSkillPick& pick = build.skills.PickOf(skill);
    pick.level = level;
    pick.on = on;
    return build;
  }
  // An unknown key fails the test but still returns the build unchanged, so the case runs on.
  ADD_FAILURE() << "no skill " << key;
  return build;
}

// Block lists hold only what the skill adds; the item-only blocks are cut off below.
TEST(FightEffects, WhatSkillsBring) {
  const TBuild pa = BuildOf("phantom_assassin", {"greater_crit"});
  const struct {
    const char* what;
    TBuild build;
    std::vector<TChance> crits;  // in pick order: the items', then the skills'
    std::vector<int32_t> evasions, aloneEvasions;
    std::vector<TChance> blocks;  // against melee and against ranged alike
    int32_t lifestealPct;
  } cases[] = {
      {"Coup de Grace's crit after Daedalus's, its chance and multiplier at its level",
       WithSkill(pa, "phantom_assassin_coup_de_grace", 3),
       {{25, 240}, {15, 450}},
       {},
       {},
       {},
       0},
      {"Blur apart from the items' evasion",
       WithSkill(BuildOf("phantom_assassin", {"butterfly"}), "phantom_assassin_blur", 2),
       {},
       {35},
       {25},
       {},
       0},
      {"Backtrack stacks with the items' evasion",
       WithSkill(BuildOf("faceless_void", {"butterfly"}), "faceless_void_backtrack", 4),
       {},
       {35, 25},
       {},
       {},
       0},
      {"Kraken Shell blocks every attack, after Vanguard's",
       WithSkill(BuildOf("tidehunter", {"vanguard"}), "tidehunter_kraken_shell", 4),
       {},
       {},
       {},
       {{100, 28}},
       0},
      {"Vampiric Aura adds to the orb",
       WithSkill(BuildOf("skeleton_king", {"satanic"}), "skeleton_king_vampiric_aura", 4),
       {},
       {},
       {},
       {},
       25 + 30},
      {"Jinada on: a multiplier alone crits every attack",
       WithSkill(BuildOf("bounty_hunter", {}), "bounty_hunter_jinada", 4, true),
       {{100, 225}},
       {},
       {},
       {},
       0},
      {"Jinada off brings nothing",
       WithSkill(BuildOf("bounty_hunter", {}), "bounty_hunter_jinada", 4),
       {},
       {},
       {},
       {},
       0},
      {"a bash is no crit",
       WithSkill(BuildOf("slardar", {}), "slardar_bash", 4),
       {},
       {},
       {},
       {},
       0},
  };
  // Each chance is reduced to its (chance percent, amount) pair, so only those two fields are
  // compared, in order.
  const auto chances = [](const std::vector<TChance>& list) {
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (const TChance& chance : list) pairs.emplace_back(chance.chancePct, chance.amount);
    return pairs;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TFightEffects effects = FightEffectsOf(c.build);
    EXPECT_EQ(chances(effects.crits), chances(c.crits));
    EXPECT_EQ(effects.evasionsPct, c.evasions);
    EXPECT_EQ(effects.aloneEvasionsPct, c.aloneEvasions);
    // The same hero with the same items and no skills. Its list lengths mark where the skills'
    // entries begin.
    const TFightEffects itemsOnly = FightEffectsOf(BuildOf(c.build.hero->key, [&] {
      std::vector<std::string_view> keys;
      for (const heroes::ItemChoice& choice : c.build.items) keys.push_back(choice.item->key);
      return keys;
    }()));
    // Skill blocks follow item blocks, so slicing from the item-only length leaves just the
    // skill's blocks. Melee and ranged must both equal c.blocks.
    std::vector<TChance> melee(effects.meleeBlocks.begin() + itemsOnly.meleeBlocks.size(),
                               effects.meleeBlocks.end());
    std::vector<TChance> ranged(effects.rangedBlocks.begin() + itemsOnly.rangedBlocks.size(),
                                effects.rangedBlocks.end());
    EXPECT_EQ(chances(melee), chances(c.blocks));
    EXPECT_EQ(chances(ranged), chances(c.blocks));
    EXPECT_EQ(effects.lifestealPct, c.lifestealPct);
    // skillCrit must hold exactly when there are more crits than the items alone bring. For Coup
    // de Grace that is 2 crits against Daedalus's 1.
    EXPECT_EQ(effects.skillCrit, !c.crits.empty() && c.crits.size() > itemsOnly.crits.size());
  }
}

// The order of names is checked as well: a bash from a skill and one from Skull Basher merge into
// one "bash", and Headshot's name comes after it.
TEST(FightEffects, OneBashIsNamedWhoeverBringsIt) {
  const struct {
    const char* what;
    TBuild build;
    std::vector<std::string_view> named;
  } cases[] = {
      {"a hero's bash with Skull Basher",
       WithSkill(BuildOf("faceless_void", {"basher"}), "faceless_void_time_lock", 4),
       {"bash"}},
      {"a hero's bash alone",
       WithSkill(BuildOf("spirit_breaker", {}), "spirit_breaker_greater_bash", 4),
       {"bash"}},
      {"an active bash switched off",
       WithSkill(BuildOf("troll_warlord", {}), "troll_warlord_berserkers_rage", 4),
       {}},
      {"an active bash switched on",
       WithSkill(BuildOf("troll_warlord", {}), "troll_warlord_berserkers_rage", 4, true),
       {"bash"}},
      {"Headshot beside the bash group",
       WithSkill(BuildOf("sniper", {"basher"}), "sniper_headshot", 4),
       {"bash", kStunOutsideBashEffect}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NamedFightEffects(c.build), c.named);
  }
}

TEST(FightFigures, BlurDoesNotStackWithTheItemsEvasion) {
  // Against Blur 40 the higher of it and the items' combined evasion:
  // Butterfly's 35 gives 40; Butterfly with Heaven's Halberd give
  // 1 - 0.65 x 0.75 = 0.5125. The targets' boxes are typed as Phantom
  // Assassin's alone, so that only the evasion differs from hers.
  const TBuild assassin = BuildOf("phantom_assassin", {});
  const THeroInputTexts texts = BoxTexts(assassin, ".");
  const TBuildFighter axe = FighterOf(BuildOf("axe", {}), ".");
  const TBuildFighter plain = FighterOf(assassin, ".");
  const TFighter plainSide = plain.Fighter();
  // The hit on a target without evasion is the base that each evaded case scales.
  const Extended unevaded = ComputeFightFigures(axe.Fighter(), &plainSide, ".", false)
                                .Of(FightFigure::HitOnTarget)
                                .number.real;
  // Let-through shares: Blur's 40 beats Butterfly's 35, so 1 - 0.40 = 0.6. With Heaven's Halberd
  // the items' 0.5125 wins, so 1 - 0.5125 = 0.4875.
  const struct {
    std::vector<std::string_view> items;
    Extended through;
  } cases[] = {
      {{"butterfly"}, Extended(1) - Extended(40) / Extended(100)},
      {{"butterfly", "heavens_halberd"},
       Extended(1) - (Extended(1) - (Extended(1) - Extended(35) / Extended(100)) *
                                        (Extended(1) - Extended(25) / Extended(100)))},
  };
  for (const auto& c : cases) {
    TBuild target = WithSkill(BuildOf("phantom_assassin", c.items), "phantom_assassin_blur", 4);
    // Boxes are numbered from 1 to kHeroInputTextCount inclusive. Each one is typed after
    // WithSkill, so that only evasion separates this target from the plain one.
    for (int edit = 1; edit <= kHeroInputTextCount; ++edit) target.Type(edit, texts.Edit(edit));
    const TBuildFighter blur = FighterOf(target, ".");
    const TFighter blurSide = blur.Fighter();
    const TFightFigures figures = ComputeFightFigures(axe.Fighter(), &blurSide, ".", true);
    const TFigureResult& hit = figures.Of(FightFigure::HitOnTarget);
    // Exact Extended equality, since the expected value uses the same arithmetic: the plain hit
    // times the let-through share.
    EXPECT_EQ(hit.number.real, unevaded * c.through);
    // Only Blur's rule applies, and the explanation must quote it after the "  说明: " prefix.
    ASSERT_EQ(hit.skillRules.size(), 1u);
    EXPECT_NE(FigureExplanationText(FigureInfo(FightFigure::HitOnTarget), hit)
                  .find(std::string("  说明: ") + std::string(hit.skillRules[0])),
              std::string::npos);
  }
}

TEST(FightLines, ALinksSkillsCountForTheTarget) {
  // The page's baseline and the tool's --target are builds read from a
  // link: its skill= parts fight as the skills set by hand do.
  const TBuild pudge = BuildOf("pudge", {"vanguard"});
  const TBuild byHand =
      WithSkill(BuildOf("phantom_assassin", {"butterfly"}), "phantom_assassin_blur", 4);
  rows::TShareLink link;
  // A link names the skill without the hero prefix that WithSkill needs. ReadBuildLink also fills
  // link while it reads.
  const TBuild read = ReadBuildLink("hero=phantom_assassin&item=butterfly&level=16&skill=blur:4",
                                    heroes::DefaultGameData(), PrimaryAttribute::Agility, link);
  const TBuild withoutBlur = BuildOf("phantom_assassin", {"butterfly"});
  const std::string lines = FightLinesText(pudge, ".", &read, ".");
  // Equal to the build with the skill set by hand, and unequal to one without Blur, so the skill=
  // part is both read and used in the fight.
  EXPECT_EQ(lines, FightLinesText(pudge, ".", &byHand, "."));
  EXPECT_NE(lines, FightLinesText(pudge, ".", &withoutBlur, "."));
}

TEST(FightFigures, AFaultNamesItsFigureAndWhatTakesItStops) {
  TBuild pole = BuildOf("axe", {}, 5);
  pole.Type(21, "1e30");  // bonus armour: the reduction is 100, its let-through 0
  const TBuildFighter fighter = FighterOf(pole, ".");
  // The build itself still reads; only the figure that divides by the let-through fails.
  ASSERT_FALSE(fighter.Failed());
  const TFightFigures figures = ComputeFightFigures(fighter.Fighter(), nullptr, ".", true);
  const TFigureResult& ehp = figures.Of(FightFigure::PhysicalEhp);
  EXPECT_FALSE(ehp.computed);
  EXPECT_EQ(ehp.fault, TFaultKind::DivisionByZero);
  ASSERT_FALSE(ehp.steps.empty());
  EXPECT_EQ(ehp.steps.back().result.kind, TNumberKind::None);  // the step it stopped
  // The fault stays within its figure, so damage per second still computes. With no target build,
  // hits to kill is marked noTarget rather than faulted.
  EXPECT_TRUE(figures.Of(FightFigure::DamagePerSecond).computed);
  EXPECT_TRUE(figures.Of(FightFigure::HitsToKill).noTarget);
  EXPECT_TRUE(figures.plainTarget);
}

TEST(FightFigures, RegenerationBeyondTheDamageNeverEnds) {
  TBuild healer = BuildOf("axe", {}, 5);
  healer.Type(25, "100000");  // bonus hit-point regeneration
  const TBuildFighter axe = FighterOf(BuildOf("axe", {}, 5), ".");
  const TBuildFighter target = FighterOf(healer, ".");
  // Axe never outdamages the healer's regeneration, so Axe's time to kill has no end. The healer
  // still kills Axe, so Axe falls first and the margin has no end either.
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
  // Each figure's text must move to the opposite side when the two fighters swap.
  for (int i = 0; i < kFightFigureCount; ++i) {
    SCOPED_TRACE(FigureInfo(static_cast<FightFigure>(i)).key);
    EXPECT_EQ(ab.mineOnOther.figures[static_cast<size_t>(i)].text,
              ba.otherOnMine.figures[static_cast<size_t>(i)].text);
    EXPECT_EQ(ab.otherOnMine.figures[static_cast<size_t>(i)].text,
              ba.mineOnOther.figures[static_cast<size_t>(i)].text);
  }
  // outcome is optional, so both are asserted before they are dereferenced.
  ASSERT_TRUE(ab.outcome && ba.outcome);
  EXPECT_EQ(*ab.outcome, TDuelOutcome::MineFallsFirst);
  EXPECT_EQ(*ba.outcome, TDuelOutcome::OtherFallsFirst);
  // The margin is the same text from either side; only the outcome flips.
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
    // Only the start of the text is compared, because the rest holds the figure lines.
    const std::string lines = FightLinesText(c.build, ".", c.target, ".");
    EXPECT_EQ(lines.substr(0, c.begins.size()), c.begins);
    // The duel section appears only when there is a target build and both reports succeed.
    EXPECT_EQ(lines.find("对决:\n") != std::string::npos, c.duel);
  }
  // With keys on, figureKeys pairs one key with each newline-ended line of text; an empty key
  // marks a line that is not a figure, such as the heading.
  const TFightLines keyed = FightLinesOf(pudge, ".", &assassin, ".", true);
  size_t start = 0;
  for (std::string_view key : keyed.figureKeys) {
    const size_t end = keyed.text.find('\n', start);
    const std::string line = keyed.text.substr(start, end - start);
    start = end + 1;
    SCOPED_TRACE(line);
    if (key.empty()) continue;
    const FightFigure figure = [key] {
      // The loop has no upper bound, so each non-empty key must be some figure's key.
      for (int i = 0;; ++i) {
        if (FigureInfo(static_cast<FightFigure>(i)).key == key) return static_cast<FightFigure>(i);
      }
    }();
    // A keyed line is the figure's label, a colon and its text, and the figure must keep its
    // steps.
    EXPECT_EQ(line, std::string(FigureInfo(figure).label) + ":" + keyed.figures->Of(figure).text);
    EXPECT_FALSE(keyed.figures->Of(figure).steps.empty());
  }
  // After the last key the whole text has been read, so keys and lines match one to one.
  EXPECT_EQ(start, keyed.text.size());
  // A failing target is still named, and one error line stands in place of the figures.
  EXPECT_EQ(FightLinesText(pudge, ".", &failing, "."),
            "战斗:\n目标:幻影刺客 16级 蝴蝶\n出错: 目标的报告未能算完, 没有战斗数据\n");
}

}  // namespace
}  // namespace dotacalc::builds

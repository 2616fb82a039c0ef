// SPDX-License-Identifier: MIT
// The fight figures beside the report's values: by level against a target
// (each level the fight block's figures at that level, none where a report
// fails) and two builds side by side (the duel's two sides, their exact
// difference and which way it is better, a figure without end included).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builds/fight_rows.h"
#include "builds/fight_text.h"
#include "fight_builds.h"

namespace dotacalc::builds {
namespace {

// Every figure's text, "" for one not computed.
std::vector<std::string> Texts(const TFightFigures& figures) {
  // Figures keep FightFigure order, so two of these vectors are equal only when each figure's text
  // matches at the same index.
  std::vector<std::string> texts;
  for (const TFigureResult& result : figures.figures) texts.push_back(result.text);
  return texts;
}

// Each level's entry must equal what FightLinesOf gives for a copy of the build with only its
// level changed, both against a target build and against the plain target.
TEST(LevelFightFigures, EachLevelIsTheFightBlocksAtThatLevel) {
  const TBuild pudge = BuildOf("pudge", {"vanguard"});
  // The target keeps its own level 12 while Pudge runs through every level, so only this build's
  // level varies from entry to entry.
  const TBuild assassin = BuildOf("phantom_assassin", {"butterfly"}, 12);
  const struct {
    const char* what;
    const TBuild* target;
  } cases[] = {{"against a build at its own level", &assassin},
               {"against the plain target", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::optional<TFightFigures>> levels =
        LevelFightFigures(pudge, ".", c.target, ".", rows::kAllLevels);
    // rows::kAllLevels gives one entry per level from 1 to 25, and level n sits at index n - 1.
    ASSERT_EQ(levels.size(), 25U);
    // The two ends, the target's own level 12 and BuildOf's default 16.
    for (const int32_t level : {1, 12, 16, 25}) {
      SCOPED_TRACE(level);
      TBuild atLevel = pudge;
      atLevel.level = level;
      const TFightLines block = FightLinesOf(atLevel, ".", c.target, ".", false);
      // Asserted first because both the entry and the block's figures are dereferenced on the next
      // line.
      ASSERT_TRUE(levels[static_cast<size_t>(level - 1)] && block.figures);
      EXPECT_EQ(Texts(*levels[static_cast<size_t>(level - 1)]), Texts(*block.figures));
    }
    // Without this check, a result that ignored the level would still pass the loop above;
    // physical EHP at level 1 and at level 25 must differ.
    EXPECT_NE(levels[0]->Of(FightFigure::PhysicalEhp).text,
              levels[24]->Of(FightFigure::PhysicalEhp).text);
  }
  const std::vector<std::optional<TFightFigures>> some =
      LevelFightFigures(pudge, ".", &assassin, ".", {3, 5});
  // {3, 5} gives three entries, and the first holds level 3's figures; only that first entry is
  // checked against the fight block.
  ASSERT_EQ(some.size(), 3U);
  TBuild third = pudge;
  third.level = 3;
  EXPECT_EQ(Texts(*some[0]), Texts(*FightLinesOf(third, ".", &assassin, ".", false).figures));
}

// A report that fails at some levels empties only those levels' entries and does not empty the
// whole list.
TEST(LevelFightFigures, AFailedReportLeavesItsLevelsWithout) {
  TBuild wrapping = BuildOf("pudge", {});
  wrapping.Type(4, "1E19");  // the strength growth faults from level 2 on
  const std::vector<std::optional<TFightFigures>> faulting =
      LevelFightFigures(wrapping, ".", nullptr, ".", rows::kAllLevels);
  ASSERT_EQ(faulting.size(), 25U);
  // Index 0 is level 1, which the failing growth does not reach; indexes 1 and 24 are levels 2 and
  // 25.
  EXPECT_TRUE(faulting[0].has_value());
  EXPECT_FALSE(faulting[1].has_value());
  EXPECT_FALSE(faulting[24].has_value());

  TBuild failingTarget = BuildOf("axe", {});
  // The target's level never changes across the list, so its failing report empties every entry.
  failingTarget.Type(14, "");
  for (const std::optional<TFightFigures>& level :
       LevelFightFigures(BuildOf("pudge", {}), ".", &failingTarget, ".", rows::kAllLevels)) {
    EXPECT_FALSE(level.has_value());
  }
}

// Both builds are compared at the level passed, 16, whatever their own levels of 3 and 25. The
// result has one entry per figure.
TEST(CompareFightFigures, TheDuelsSidesAtOneLevelAndTheirDifference) {
  const TBuild pudge = BuildOf("pudge", {"vanguard"}, 3);
  const TBuild assassin = BuildOf("phantom_assassin", {"butterfly"}, 25);
  const std::vector<TComparedFigure> compared = CompareFightFigures(pudge, ".", assassin, ".", 16);
  ASSERT_EQ(compared.size(), static_cast<size_t>(kFightFigureCount));
  // Both builds at 16, whatever their own levels, as the fight block has them.
  const TBuild pudgeAt16 = BuildOf("pudge", {"vanguard"});
  const TBuild assassinAt16 = BuildOf("phantom_assassin", {"butterfly"});
  const TFightLines mine = FightLinesOf(pudgeAt16, ".", &assassinAt16, ".", false);
  // The other side is the same call with the builds swapped, so otherText is the assassin
  // attacking Pudge.
  const TFightLines other = FightLinesOf(assassinAt16, ".", &pudgeAt16, ".", false);
  for (const TComparedFigure& figure : compared) {
    SCOPED_TRACE(FigureInfo(figure.figure).key);
    EXPECT_EQ(figure.thisText, mine.figures->Of(figure.figure).text);
    EXPECT_EQ(figure.otherText, other.figures->Of(figure.figure).text);
  }
  // Indexing by the enum value relies on the entries being in FightFigure order.
  const auto of = [&compared](FightFigure figure) { return compared[static_cast<size_t>(figure)]; };
  // Phantom Assassin hits harder, takes fewer hits and less time to kill.
  EXPECT_EQ(of(FightFigure::DamagePerSecond).difference.value_or("").front(), '-');
  EXPECT_EQ(of(FightFigure::DamagePerSecond).verdict, rows::TVerdict::Worse);
  EXPECT_EQ(of(FightFigure::TimeToKill).difference.value_or("").front(), '+');
  EXPECT_EQ(of(FightFigure::TimeToKill).verdict, rows::TVerdict::Worse);
  EXPECT_EQ(of(FightFigure::PhysicalEhp).verdict, rows::TVerdict::Better);

  // Swapping the builds swaps the two texts. Every verdict other than Same flips, and Same stays
  // Same.
  const std::vector<TComparedFigure> swapped = CompareFightFigures(assassin, ".", pudge, ".", 16);
  for (size_t i = 0; i < compared.size(); ++i) {
    SCOPED_TRACE(FigureInfo(compared[i].figure).key);
    EXPECT_EQ(swapped[i].thisText, compared[i].otherText);
    EXPECT_EQ(swapped[i].otherText, compared[i].thisText);
    if (compared[i].verdict == rows::TVerdict::Same) {
      EXPECT_EQ(swapped[i].verdict, rows::TVerdict::Same);
    } else {
      EXPECT_NE(swapped[i].verdict, compared[i].verdict);
    }
  }
}

// An endless time to kill has no difference text but still gets a verdict. The endless side counts
// as the longer one.
TEST(CompareFightFigures, ATimeWithoutEndIsTheLongestAndAFailedReportComparesNothing) {
  TBuild healer = BuildOf("axe", {}, 5);
  healer.Type(25, "100000");  // bonus hit-point regeneration beyond any damage
  const struct {
    const char* what;
    TBuild mine;
    TBuild other;
    rows::TVerdict verdict;
  } cases[] = {
      {"this build never kills the other", BuildOf("axe", {}), healer, rows::TVerdict::Worse},
      {"the other never kills this build", healer, BuildOf("axe", {}), rows::TVerdict::Better},
      {"neither ever kills the other", healer, healer, rows::TVerdict::Same},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Compared at level 5, the healer's own level; the plain Axe builds are at 16 but are compared
    // at 5.
    const std::vector<TComparedFigure> compared = CompareFightFigures(c.mine, ".", c.other, ".", 5);
    const TComparedFigure& time = compared[static_cast<size_t>(FightFigure::TimeToKill)];
    // When either time has no end there is no finite difference, so the difference is empty even
    // when both are endless and the verdict is Same.
    EXPECT_FALSE(time.difference.has_value());
    EXPECT_EQ(time.verdict, c.verdict);
  }
  // A failing report on either side gives an empty list, not a list of uncomputed entries.
  TBuild failing = BuildOf("axe", {});
  failing.Type(14, "");
  EXPECT_TRUE(CompareFightFigures(failing, ".", healer, ".", 5).empty());
  EXPECT_TRUE(CompareFightFigures(healer, ".", failing, ".", 5).empty());
}

}  // namespace
}  // namespace dotacalc::builds

// SPDX-License-Identifier: MIT
// The build library against the table of builds: each build's boxes are
// the ones a player types by hand, and so are its report in any separator,
// its comparison and its share link read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "build_table.h"
#include "builds/build.h"
#include "builds/build_link.h"
#include "core/report.h"
#include "heroes/default_game_data.h"

namespace dotacalc::builds {
namespace {

using build_table::BuildOf;
using build_table::TBuildCase;

const std::vector<TBuildCase>& Cases() {
  static const std::vector<TBuildCase> cases = build_table::ReadBuildTable(DOTACALC_BUILD_TABLE);
  return cases;
}

TBuild CaseBuild(const TBuildCase& row, const std::string& separator = ".") {
  return BuildOf(row, heroes::DefaultGameData(), separator);
}

class TLines : public TReportSink {
 public:
  void AddLine(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

// `texts` with the "." of each real box written as `separator`.
THeroInputTexts InSeparator(THeroInputTexts texts, const std::string& separator) {
  for (int edit = 1; edit <= kHeroInputTextCount; ++edit) {
    texts.Edit(edit) = build_table::InSeparator(edit, texts.Edit(edit), separator);
  }
  return texts;
}

TEST(BuildTable, EachBuildGivesTheBoxesTypedByHandInAnySeparator) {
  ASSERT_FALSE(Cases().empty());
  for (const TBuildCase& row : Cases()) {
    SCOPED_TRACE("table line " + std::to_string(row.line));
    for (const std::string separator : {".", ",", "·"}) {
      EXPECT_EQ(BoxTexts(CaseBuild(row, separator), separator).edits,
                InSeparator(row.byHand, separator).edits)
          << separator;
    }
  }
}

TEST(BuildTable, EachBuildReportsAsItsBoxesTypedByHand) {
  for (const TBuildCase& row : Cases()) {
    SCOPED_TRACE("table line " + std::to_string(row.line));
    for (const int32_t level : {1, 11, 25}) {
      TBuild build = CaseBuild(row, ",");
      build.level = level;
      TLines fromBuild;
      CalculateBuild(build, ",", fromBuild);
      TLines byHand;
      RunCalculation(InSeparator(row.byHand, ","), level, row.primary, ",", byHand);
      EXPECT_EQ(fromBuild.lines, byHand.lines) << "level " << level;
    }
  }
}

TEST(BuildTable, EachBuildComparesEqualToItsBoxesTypedByHand) {
  for (const TBuildCase& row : Cases()) {
    SCOPED_TRACE("table line " + std::to_string(row.line));
    const TBuild byHand = TypedBuild(heroes::DefaultGameData(), row.byHand, row.primary);
    const TBuildComparison comparison =
        CompareBuilds(CaseBuild(row, ","), ",", byHand, ".", {1, 25});
    ASSERT_FALSE(comparison.values.empty());
    for (const rows::TComparedValue& value : comparison.values) {
      EXPECT_EQ(value.thisText, value.otherText) << value.level << " " << value.key;
    }
  }
}

TEST(BuildTable, EachBuildsShareLinkReadsBackToTheSameBuild) {
  for (const TBuildCase& row : Cases()) {
    SCOPED_TRACE("table line " + std::to_string(row.line));
    for (const std::string separator : {".", ","}) {
      TBuild build = CaseBuild(row, separator);
      build.level = 16;
      const std::string fragment = BuildLinkFragment(build, separator, "level=2&hero=axe");
      rows::TShareLink link;
      const TBuild again =
          ReadBuildLink("https://example.org/dotacalc.html#" + fragment, heroes::DefaultGameData(),
                        PrimaryAttribute::Agility, link);
      EXPECT_TRUE(link.ignored.empty()) << fragment;
      EXPECT_EQ(link.baseline, "level=2&hero=axe");
      EXPECT_EQ(again.hero, build.hero) << fragment;
      EXPECT_EQ(again.items, build.items) << fragment;
      EXPECT_EQ(again.level, 16);
      EXPECT_EQ(again.primary, build.primary) << fragment;
      EXPECT_EQ(BoxTexts(again, separator).edits, BoxTexts(build, separator).edits) << fragment;
    }
  }
}

// A link carries only the boxes that differ from the picks; one typed as
// the picks give it is not written, and the separator only beside a real.
TEST(BuildLink, WritesOnlyTheBoxesThatDifferFromThePicks) {
  TBuild build;
  build.data = &heroes::DefaultGameData();
  build.hero = build.data->HeroByKey("pudge");
  build.items = {heroes::FindItems(*build.data, "bracer").matches.front()};
  build.level = 6;
  build.primary = PrimaryAttribute::Agility;
  build.Type(14, "5");
  build.Type(1, BoxTexts(build, ".").Edit(1));
  EXPECT_EQ(BuildLinkFragment(build, "."),
            "level=6&primary=agi&hero=pudge&item=bracer&bonus-str=5");
  build.Type(21, "2.5");
  EXPECT_EQ(BuildLinkFragment(build, "."),
            "level=6&primary=agi&hero=pudge&item=bracer&bonus-str=5&bonus-armor=2.5"
            "&decimal-separator=.");
}

// A link's hero decides the primary attribute it does not name; without a
// hero, the one given; unknown names are dropped and kept as ignored.
TEST(BuildLink, ThePrimaryAttributeIsTheLinksElseItsHerosElseTheInitialOne) {
  struct TCase {
    const char* fragment;
    PrimaryAttribute primary;
  } cases[] = {
      {"hero=pudge", PrimaryAttribute::Strength},
      {"hero=pudge&primary=int", PrimaryAttribute::Intelligence},
      {"item=bracer", PrimaryAttribute::Agility},
      {"hero=nobody", PrimaryAttribute::Agility},
  };
  for (const TCase& row : cases) {
    rows::TShareLink link;
    const TBuild build =
        ReadBuildLink(row.fragment, heroes::DefaultGameData(), PrimaryAttribute::Agility, link);
    EXPECT_EQ(build.primary, row.primary) << row.fragment;
  }
  rows::TShareLink link;
  const TBuild build = ReadBuildLink("hero=nobody&item=bracer", heroes::DefaultGameData(),
                                     PrimaryAttribute::Agility, link);
  EXPECT_EQ(build.hero, nullptr);
  EXPECT_EQ(build.items.size(), 1u);
  ASSERT_EQ(link.ignored.size(), 1u);
  EXPECT_EQ(link.ignored.front().part, "hero=nobody");
}

// What the window writes: every bonus box, "0" where no item gives one,
// the hero's boxes first; what a run reads leaves the bonus boxes to their
// initial texts when no item is picked.
TEST(BuildBoxes, PickedBoxTextsNameEveryBonusBoxAndTypedTextsWin) {
  TBuild build;
  build.data = &heroes::DefaultGameData();
  build.hero = build.data->HeroByKey("axe");
  const std::vector<heroes::BoxText> picked = PickedBoxTexts(build, ".");
  ASSERT_EQ(picked.size(), heroes::kHeroBoxEdits.size() + heroes::kItemBoxEdits.size());
  EXPECT_EQ(picked.front().edit, heroes::kHeroBoxEdits.front());
  for (size_t i = 0; i < heroes::kItemBoxEdits.size(); ++i) {
    EXPECT_EQ(picked[heroes::kHeroBoxEdits.size() + i],
              (heroes::BoxText{heroes::kItemBoxEdits[i], "0"}));
  }
  build.Type(14, "junk");
  EXPECT_EQ(PickedTexts(build, ".").Edit(14), "0");
  EXPECT_EQ(BoxTexts(build, ".").Edit(14), "junk");
}

TEST(BuildBoxes, ABuildNeedsItsGameData) {
  const TBuild build;
  EXPECT_THROW(PickedBoxTexts(build, "."), std::invalid_argument);
}

// Two builds compared at a level, the difference exact: Pudge against
// Pudge with Yasha at level 11.
TEST(BuildComparison, PudgeAgainstPudgeWithYasha) {
  TBuild pudge;
  pudge.data = &heroes::DefaultGameData();
  pudge.hero = pudge.data->HeroByKey("pudge");
  pudge.primary = pudge.hero->primary;
  TBuild withYasha = pudge;
  withYasha.items = {heroes::FindItems(*pudge.data, "yasha").matches.front()};
  const TBuildComparison comparison = CompareBuilds(pudge, ".", withYasha, ",", {11, 11});
  const auto moveSpeed =
      std::find_if(comparison.values.begin(), comparison.values.end(),
                   [](const rows::TComparedValue& value) { return value.key == "move_speed"; });
  ASSERT_NE(moveSpeed, comparison.values.end());
  EXPECT_EQ(moveSpeed->level, "11");
  EXPECT_EQ(moveSpeed->thisText, "285");
  EXPECT_EQ(moveSpeed->otherText, "314");
  EXPECT_EQ(moveSpeed->difference, "-29");
  EXPECT_FALSE(comparison.AnyFailed());
}

// A box of either side that does not convert leaves nothing compared and
// shows in that side's reading.
TEST(BuildComparison, AnUnreadableBoxComparesNothing) {
  TBuild good;
  good.data = &heroes::DefaultGameData();
  TBuild bad = good;
  bad.Type(14, "x");
  for (const bool badIsMine : {true, false}) {
    const TBuildComparison comparison = badIsMine ? CompareBuilds(bad, ".", good, ".", {1, 1})
                                                  : CompareBuilds(good, ".", bad, ".", {1, 1});
    EXPECT_TRUE(comparison.values.empty());
    EXPECT_EQ(comparison.mine.reading.failure.has_value(), badIsMine);
    EXPECT_EQ(comparison.other.reading.failure.has_value(), !badIsMine);
  }
}

}  // namespace
}  // namespace dotacalc::builds

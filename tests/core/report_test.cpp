// SPDX-License-Identifier: MIT
// RunCalculation: whole reports, the rounding that decides the last digit,
// and where each failure stops the report.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/fp_environment.h"
#include "core/report.h"

namespace dotacalc {
namespace {

using Lines = std::vector<std::string>;

class CollectingSink : public TReportSink {
 public:
  void AddLine(std::string_view line) override { lines.emplace_back(line); }
  Lines lines;
};

const std::string kSeparator(ReportSeparator);
const std::string kError(ReportErrorMessage);

using Edits = std::vector<std::pair<int, std::string>>;

// The report of a calculation on the window's initial texts with some
// boxes changed.
Lines ReportWith(const Edits& edits, int32_t level = 1,
                 PrimaryAttribute primary = PrimaryAttribute::Intelligence) {
  THeroInputTexts texts = InitialHeroInputTexts();
  for (const auto& [edit, text] : edits) texts.Edit(edit) = text;
  CollectingSink sink;
  RunCalculation(texts, level, primary, ".", sink);
  return sink.lines;
}

Lines Prefix(const Lines& lines, size_t count) {
  return Lines(lines.begin(), lines.begin() + count);
}

Lines WithErrorLines(Lines lines) {
  lines.push_back(kSeparator);
  lines.push_back(kError);
  return lines;
}

const Lines kDefaultLevel1 = {
    kSeparator,        "1等级时英雄",  "力量:15+0",        "敏捷:17+0",         "智力:22+0",
    "攻击力:44～56+0", "Hp:435",       "Mp:286",           "护甲:1.38+0",       "护甲减少伤害:7.6%",
    "攻击速度:1.28",   "移动速度:295", "生命回复速度:0.7", "魔法回复速度:0.89", "魔法抗性:25.0%",
};

TEST(RunCalculation, DefaultReportsAtLevels1And6And25) {
  const Lines level6 = {
      kSeparator,          "6等级时英雄",        "力量:27+0",      "敏捷:23+0",
      "智力:35+0",         "攻击力:57～69+0",    "Hp:663",         "Mp:455",
      "护甲:2.22+0",       "护甲减少伤害:11.8%", "攻击速度:1.22",  "移动速度:295",
      "生命回复速度:1.06", "魔法回复速度:1.41",  "魔法抗性:25.0%",
  };
  const Lines level25 = {
      kSeparator,         "25等级时英雄",       "力量:75+0",      "敏捷:50+0",
      "智力:84+0",        "攻击力:106～118+0",  "Hp:1575",        "Mp:1092",
      "护甲:6+0",         "护甲减少伤害:26.5%", "攻击速度:1.00",  "移动速度:295",
      "生命回复速度:2.5", "魔法回复速度:3.37",  "魔法抗性:25.0%",
  };
  EXPECT_EQ(ReportWith({}), kDefaultLevel1);
  EXPECT_EQ(ReportWith({}, 6), level6);
  EXPECT_EQ(ReportWith({}, 25), level25);
}

TEST(RunCalculation, AgilityGrowthHeldAsDoubleTruncatesBelow24) {
  // 1.4 as a double is a little below 1.4, so 5 x 1.4 + 17 is just under 24.
  EXPECT_EQ(ReportWith({}, 6)[3], "敏捷:23+0");
}

TEST(RunCalculation, PrimaryAttributeChoosesTheDamageRange) {
  EXPECT_EQ(ReportWith({}, 6, PrimaryAttribute::Strength)[5], "攻击力:56～68+0");
  EXPECT_EQ(ReportWith({}, 6, PrimaryAttribute::Agility)[5], "攻击力:50～62+0");
}

TEST(RunCalculation, ItemsAndSkillsAtLevel10) {
  const Edits items = {{14, "6"},  {15, "10"},  {16, "6"},  {17, "100"}, {18, "50"}, {19, "20"},
                       {20, "12"}, {21, "3.5"}, {22, "10"}, {23, "45"},  {24, "30"}, {25, "2"},
                       {26, "50"}, {27, "0.6"}, {9, "15"},  {28, "20"}};
  const Lines expected = {
      kSeparator,          "10等级时英雄",       "力量:37+6",      "敏捷:29+10",
      "智力:45+6",         "攻击力:56～68+36",   "Hp:1067",        "Mp:713",
      "护甲:3.06+4.9",     "护甲减少伤害:32.3%", "攻击速度:0.89",  "移动速度:374",
      "生命回复速度:3.54", "魔法回复速度:3.67",  "魔法抗性:49.0%",
  };
  EXPECT_EQ(ReportWith(items, 10, PrimaryAttribute::Agility), expected);
}

// The core keeps no separator of its own: two calculations with different
// separators run side by side on two threads, each reading its reals and
// writing its lines with its own. A separator kept for the whole program
// would let one thread's "," reach the other's lines or refuse its "2.5".
TEST(RunCalculation, TwoSeparatorsSideBySideOnTwoThreads) {
  struct Build {
    std::string separator;
    THeroInputTexts texts = InitialHeroInputTexts();
    std::vector<Lines> expected;  // one report per level, computed alone first
    bool allMatched = true;
  };
  Build builds[2] = {{","}, {"."}};
  for (Build& build : builds) {
    for (int edit : {4, 5, 6, 8, 21, 27}) {
      build.texts.Edit(edit) =
          InitialTextWithSeparator(HeroInputFieldOfEdit(edit), build.separator);
    }
    build.texts.Edit(21) = "3" + build.separator + "5";
    build.texts.Edit(27) = "0" + build.separator + "6";
    for (int32_t level = kMinLevel; level <= kMaxLevel; ++level) {
      CollectingSink sink;
      RunCalculation(build.texts, level, PrimaryAttribute::Agility, build.separator, sink);
      ASSERT_EQ(sink.lines.size(), 15u) << build.separator;
      build.expected.push_back(sink.lines);
    }
  }
  EXPECT_EQ(builds[0].expected[9][8], "护甲:3,06+3,5");
  EXPECT_EQ(builds[1].expected[9][8], "护甲:3.06+3.5");

  auto calculateManyTimes = [](Build& build) {
    InitFloatingPointEnvironment();
    const THeroInputReading reading = ReadHeroInputs(build.texts, build.separator);
    for (int round = 0; round < 200; ++round) {
      for (int32_t level = kMinLevel; level <= kMaxLevel; ++level) {
        CollectingSink sink;
        if (round % 2 == 0) {
          RunCalculation(build.texts, level, PrimaryAttribute::Agility, build.separator, sink);
        } else {
          RunCalculation(reading, level, PrimaryAttribute::Agility, build.separator, sink);
        }
        build.allMatched = build.allMatched && sink.lines == build.expected[level - 1];
      }
    }
  };
  std::thread comma(calculateManyTimes, std::ref(builds[0]));
  std::thread fullStop(calculateManyTimes, std::ref(builds[1]));
  comma.join();
  fullStop.join();
  EXPECT_TRUE(builds[0].allMatched);
  EXPECT_TRUE(builds[1].allMatched);
}

// One line of the report on the initial texts with some boxes changed.
struct LineCase {
  Edits edits;
  size_t line;  // index into the report, 0 for the separator
  const char* text;
};

TEST(RunCalculation, WideIntegersRoundTiesToEven) {
  const LineCase cases[] = {
      {{{19, "100"}, {11, "55"}}, 5, "攻击力:44～55+50"},  // 49.5 goes up
      {{{19, "100"}, {11, "57"}}, 5, "攻击力:44～57+50"},  // 50.5 goes down
      {{{22, "50"}}, 11, "移动速度:442"},                  // 442.5
      {{{22, "10"}}, 11, "移动速度:324"},                  // exactly 324.5 in extended
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(ReportWith(c.edits)[c.line], c.text);
  }
}

// A value held as a double is rounded there and nowhere else. Each input
// puts one value so close to a rounding point of its line that holding it
// at the other precision prints another digit.
TEST(RunCalculation, ValuesAreRoundedToDoubleExactlyWhereTheyAreHeld) {
  const LineCase cases[] = {
      // The armour base is a double: -1 + 17 x 0.14 + 1.5e-14 is
      // 1.38000000000001500004 in extended and 1.38000000000001499245 as a
      // double, so fifteen digits end in 1, not 2.
      {{{12, "1.5e-14"}}, 8, "护甲:1.38000000000001+0"},
      // The armour total is a double: 0.14 + 1.38 - 18.186666666666667 is
      // -16.6666666666666675317 in extended, and the double nearest to it,
      // -16.6666666666666678509, is the one nearest to -50/3, where the
      // reduction's divisor is -7.10e-17 (it would be -5.19e-17, and the
      // reduction 1.93E18, with the extended total).
      {{{15, "1"}, {21, "-18.186666666666667"}}, 9, "护甲减少伤害:1.40814840257324832E18%"},
      // The attack interval stays extended: 1.47 / 1.2 is
      // 1.22499999999999997780, shown 1.22; as a double it would be
      // 1.22500000000000008882, shown 1.23.
      {{{8, "1.47"}, {24, "3"}}, 10, "攻击速度:1.22"},
      // The magic-resistance fraction is a double: 1 - 0.75 x 0.95 is
      // 0.28750000000000000002 in extended and 0.28749999999999997780 as a
      // double, so 28.7% and not 28.8%.
      {{{28, "5"}}, 14, "魔法抗性:28.7%"},
      // The percentage stays extended: the fraction 1 - 0.75 x 0.9 x 0.82
      // held as a double is 0.44650000000000000799; times 100 that is exact
      // in extended, 44.7%, while as a double it would be
      // 44.6499999999999985789, 44.6%.
      {{{9, "10"}, {28, "18"}}, 14, "魔法抗性:44.7%"},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(ReportWith(c.edits)[c.line], c.text) << c.text;
  }
}

// Every box a value of its own, so that a box read into another field of
// its kind changes the report. Three pairs of boxes cannot be told apart
// this way: the base and the extra hit points, and the initial and the
// extra move speed, are only ever added together; the item and the skill
// magic resistance are multiplied, and for percentages from 0 to 100 which
// of them is taken first never shows in the one decimal.
// ReadHeroInputs' own test tells those apart.
TEST(RunCalculation, EveryBoxFeedsItsOwnField) {
  const Edits hero = {
      {1, "16"},  {2, "19"},  {3, "21"},   {4, "2.7"}, {5, "1.9"},  {6, "2.4"},  {7, "150"},
      {8, "1.7"}, {9, "15"},  {10, "41"},  {11, "53"}, {12, "0.5"}, {13, "290"}, {14, "6"},
      {15, "10"}, {16, "7"},  {17, "120"}, {18, "55"}, {19, "20"},  {20, "12"},  {21, "3.5"},
      {22, "11"}, {23, "45"}, {24, "30"},  {25, "2"},  {26, "40"},  {27, "0.6"}, {28, "25"},
  };
  const Lines expected = {
      kSeparator,          "10等级时英雄",       "力量:40+6",      "敏捷:36+10",
      "智力:42+7",         "攻击力:58～70+37",   "Hp:1144",        "Mp:692",
      "护甲:4.54+4.9",     "护甲减少伤害:36.2%", "攻击速度:0.97",  "移动速度:372",
      "生命回复速度:3.63", "魔法回复速度:3.354", "魔法抗性:52.2%",
  };
  EXPECT_EQ(ReportWith(hero, 10, PrimaryAttribute::Agility), expected);
}

TEST(RunCalculation, AttackSpeedDivisorOfZeroStopsAfterTheArmourReduction) {
  EXPECT_EQ((ReportWith({{24, "-117"}})), WithErrorLines(Prefix(kDefaultLevel1, 10)));
  EXPECT_EQ((ReportWith({{24, "-117"}, {8, "0"}})), WithErrorLines(Prefix(kDefaultLevel1, 10)));
  EXPECT_EQ((ReportWith({{24, "-116"}})[10]), "攻击速度:150.00");
  EXPECT_EQ((ReportWith({{24, "-118"}})[10]), "攻击速度:-150.00");
  EXPECT_TRUE(FloatingPointEnvironmentIsSet());
}

TEST(RunCalculation, AttributeBeyondTheWideRangeGivesOnlyTheErrorLines) {
  EXPECT_EQ((ReportWith({{4, "1e19"}}, 2)), WithErrorLines({}));
}

TEST(RunCalculation, AttributeKeepsTheLow32BitsAndSumsWrap) {
  const Lines lines = ReportWith({{4, "1e10"}}, 2);
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[2], "力量:1410065423+0");
  EXPECT_EQ(lines[6], "Hp:1021439411");
  EXPECT_EQ(lines[12], "生命回复速度:42301962.94");
}

TEST(RunCalculation, ArmourTotalTooLargeForADoubleStopsAfterTheArmourLine) {
  const Lines lines = ReportWith({{12, "1e308"}, {21, "1e308"}});
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[8].rfind("护甲:", 0), 0u);
  EXPECT_EQ(Lines(lines.begin() + 9, lines.end()), Lines({kSeparator, kError}));
}

TEST(RunCalculation, ArmourReductionNearItsPoleIsLargeButFinite) {
  const Lines lines = ReportWith({{12, "1"}, {2, "0"}, {5, "0"}, {21, "-16.666666666666668"}});
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[8], "护甲:0+-16.6666666666667");
  EXPECT_EQ(lines[9].rfind("护甲减少伤害:1.40", 0), 0u) << lines[9];
  EXPECT_NE(lines[9].find("E18%"), std::string::npos) << lines[9];
}

TEST(RunCalculation, AnyTextThatDoesNotConvertGivesOnlyTheErrorLines) {
  for (int edit = 1; edit <= kHeroInputTextCount; ++edit) {
    EXPECT_EQ((ReportWith({{edit, ""}})), WithErrorLines({})) << "Edit" << edit;
  }
  const std::pair<int, const char*> badTexts[] = {
      {25, "1.5"}, {4, "1e309"}, {1, "2147483648"}, {8, "1,5"}, {13, "abc"},
  };
  for (const auto& [edit, text] : badTexts) {
    EXPECT_EQ((ReportWith({{edit, text}})), WithErrorLines({})) << text;
  }
}

// A sink that fails on one chosen line.
class FailingSink : public TReportSink {
 public:
  explicit FailingSink(size_t failAt) : failAt_(failAt) {}
  void AddLine(std::string_view line) override {
    if (lines.size() == failAt_) {
      failAt_ = SIZE_MAX;
      throw std::runtime_error("pane full");
    }
    lines.emplace_back(line);
  }
  Lines lines;

 private:
  size_t failAt_;
};

TEST(RunCalculation, SinkFailureDuringTheReportIsReportedLikeAnyOther) {
  FailingSink sink(3);
  RunCalculation(InitialHeroInputTexts(), 1, PrimaryAttribute::Intelligence, ".", sink);
  EXPECT_EQ(sink.lines, WithErrorLines(Prefix(kDefaultLevel1, 3)));
}

TEST(RunCalculation, SinkFailureWhileAppendingTheErrorLinesEscapes) {
  THeroInputTexts texts = InitialHeroInputTexts();
  texts.Edit(1) = "";
  FailingSink sink(1);
  EXPECT_THROW(RunCalculation(texts, 1, PrimaryAttribute::Intelligence, ".", sink),
               std::runtime_error);
}

}  // namespace
}  // namespace dotacalc

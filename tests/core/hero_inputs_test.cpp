// SPDX-License-Identifier: MIT
// ReadHeroInputs: the initial texts, the kinds of box, the separator, the
// reading order and the failing box.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/failures.h"
#include "core/hero_inputs.h"
#include "extended_values.h"

namespace dotacalc {
namespace {

using Edits = std::initializer_list<std::pair<int, const char*>>;

// Starts from the initial texts and overwrites each listed box by its edit number, in list order,
// so a later edit of the same box wins. It then reads every box with the given separator, which
// defaults to a full stop.
THeroInputReading ReadingWith(Edits edits, std::string_view separator = ".") {
  THeroInputTexts texts = InitialHeroInputTexts();
  for (const auto& [edit, text] : edits) texts.Edit(edit) = text;
  return ReadHeroInputs(texts, separator);
}

// The inputs of texts that all convert.
THeroInputs ReadWith(Edits edits) {
  // Gtest builds the streamed message only when the expectation fails, that is, only when failure
  // holds a value, so the -> never reaches an empty optional. The inputs are returned even after a
  // failure, so the test goes on.
  const THeroInputReading reading = ReadingWith(edits);
  EXPECT_FALSE(reading.failure.has_value()) << reading.failure->problem;
  return reading.inputs;
}

// Why the texts do not convert, "" when they do.
std::string ProblemWith(Edits edits) {
  const THeroInputReading reading = ReadingWith(edits);
  return reading.failure ? reading.failure->problem : "";
}

// The texts from InitialHeroInputTexts, read unchanged, must give these field values.
TEST(ReadHeroInputs, InitialTextsGiveTheDefaultHero) {
  const THeroInputs in = ReadWith({});
  EXPECT_EQ(in.InitialStr, 15);
  EXPECT_EQ(in.InitialAgi, 17);
  EXPECT_EQ(in.InitialInt, 22);
  EXPECT_EQ(in.StrGrowth, 2.5);
  EXPECT_EQ(in.AgiGrowth, 1.4);  // the double nearest to 1.4, below it
  // Equality with a double literal cannot show which way the text was rounded; comparing against
  // the extended nearest to the decimal can. 1.4 lands below its decimal and 2.6 above.
  EXPECT_LT(Extended(in.AgiGrowth), Nearest("1.4"));
  EXPECT_EQ(in.IntGrowth, 2.6);
  EXPECT_GT(Extended(in.IntGrowth), Nearest("2.6"));
  EXPECT_EQ(in.Level, 1);
  EXPECT_EQ(in.Primary, PrimaryAttribute::Intelligence);
  EXPECT_EQ(in.InitialDamageMin, 44);
  EXPECT_EQ(in.InitialDamageMax, 56);
  EXPECT_EQ(in.InitialDefense, 0);
  EXPECT_EQ(in.InitialMoveSpeed, 295);
  EXPECT_EQ(in.BaseHp, 150);
  EXPECT_EQ(in.BaseAttackInterval, 1.5);
  // The pointers to members in one braced list must share a type, so only the int32_t fields go
  // here. The two double fields are checked after the loop.
  for (auto field : {&THeroInputs::BonusStr, &THeroInputs::BonusAgi, &THeroInputs::BonusInt,
                     &THeroInputs::BonusHp, &THeroInputs::BonusMp, &THeroInputs::BonusBaseDamagePct,
                     &THeroInputs::BonusDamage, &THeroInputs::BonusMoveSpeedPct,
                     &THeroInputs::BonusMoveSpeed, &THeroInputs::BonusAttackSpeedPct,
                     &THeroInputs::BonusHpRegen, &THeroInputs::BonusMpRegenPct,
                     &THeroInputs::ItemMagicResistPct, &THeroInputs::SkillMagicResistPct}) {
    EXPECT_EQ(in.*field, 0);
  }
  EXPECT_EQ(in.BonusArmor, 0);
  EXPECT_EQ(in.BonusMpRegen, 0);
}

// Only real boxes get the separator. Box 12 is real, but its initial text "0" has no fraction and
// stays "0". Box 1 is an integer box and keeps "15" even with ",".
TEST(InitialTextWithSeparator, PutsTheSeparatorInRealsOnly) {
  const struct {
    int edit;
    const char* separator;
    const char* text;
  } cases[] = {
      {4, ",", "2,5"}, {8, "·", "1·50"}, {8, ".", "1.50"}, {12, ",", "0"}, {1, ",", "15"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InitialTextWithSeparator(HeroInputFieldOfEdit(c.edit), c.separator), c.text)
        << "Edit" << c.edit;
  }
}

TEST(ReadHeroInputs, EveryBoxFeedsItsOwnField) {
  std::set<int> edits;
  std::set<std::string> options;
  for (const HeroInputField& field : kHeroInputFields) {
    edits.insert(field.edit);
    options.insert(field.option);
    // Each field must have exactly one of an integer or a real destination.
    EXPECT_NE(field.integerField == nullptr, field.realField == nullptr) << field.name;
  }
  EXPECT_EQ(edits.size(), 28u);
  EXPECT_EQ(*edits.begin(), 1);
  EXPECT_EQ(*edits.rbegin(), 28);
  EXPECT_EQ(options.size(), 28u);

  // Box n holds n, or n + 0.5 in a real box, so a box read into another
  // field shows up as that field's value.
  const std::pair<int, int32_t THeroInputs::*> integerBoxes[] = {
      {1, &THeroInputs::InitialStr},
      {2, &THeroInputs::InitialAgi},
      {3, &THeroInputs::InitialInt},
      {7, &THeroInputs::BaseHp},
      {9, &THeroInputs::ItemMagicResistPct},
      {10, &THeroInputs::InitialDamageMin},
      {11, &THeroInputs::InitialDamageMax},
      {13, &THeroInputs::InitialMoveSpeed},
      {14, &THeroInputs::BonusStr},
      {15, &THeroInputs::BonusAgi},
      {16, &THeroInputs::BonusInt},
      {17, &THeroInputs::BonusHp},
      {18, &THeroInputs::BonusMp},
      {19, &THeroInputs::BonusBaseDamagePct},
      {20, &THeroInputs::BonusDamage},
      {22, &THeroInputs::BonusMoveSpeedPct},
      {23, &THeroInputs::BonusMoveSpeed},
      {24, &THeroInputs::BonusAttackSpeedPct},
      {25, &THeroInputs::BonusHpRegen},
      {26, &THeroInputs::BonusMpRegenPct},
      {28, &THeroInputs::SkillMagicResistPct},
  };
  const std::pair<int, double THeroInputs::*> realBoxes[] = {
      {4, &THeroInputs::StrGrowth},       {5, &THeroInputs::AgiGrowth},
      {6, &THeroInputs::IntGrowth},       {8, &THeroInputs::BaseAttackInterval},
      {12, &THeroInputs::InitialDefense}, {21, &THeroInputs::BonusArmor},
      {27, &THeroInputs::BonusMpRegen},
  };
  // Default texts, not the initial ones: the 21 integer boxes and 7 real boxes below set all 28
  // boxes.
  THeroInputTexts texts;
  for (const auto& [edit, field] : integerBoxes) texts.Edit(edit) = std::to_string(edit);
  for (const auto& [edit, field] : realBoxes) texts.Edit(edit) = std::to_string(edit) + ".5";
  const THeroInputReading reading = ReadHeroInputs(texts, ".");
  ASSERT_FALSE(reading.failure.has_value());
  const THeroInputs& in = reading.inputs;
  for (const auto& [edit, field] : integerBoxes) EXPECT_EQ(in.*field, edit) << "Edit" << edit;
  for (const auto& [edit, field] : realBoxes) EXPECT_EQ(in.*field, edit + 0.5) << "Edit" << edit;
  // Level and primary attribute are each calculation's own, not the boxes'.
  EXPECT_EQ(in.Level, THeroInputs().Level);
  EXPECT_EQ(in.Primary, THeroInputs().Primary);
}

TEST(ReadHeroInputs, RealsReadWithTheSeparatorGiven) {
  EXPECT_EQ(ReadingWith({{4, "2,5"}, {8, "1,7"}}, ",").inputs.StrGrowth, 2.5);
  EXPECT_EQ(ReadingWith({{4, "3"}}, "·").inputs.StrGrowth, 3.0);
  // With "," as the separator a full stop is rejected, and box 4 is named as the failing one.
  const THeroInputReading fullStop = ReadingWith({{4, "2.5"}}, ",");
  ASSERT_TRUE(fullStop.failure.has_value());
  EXPECT_STREQ(fullStop.failure->field->name, "StrGrowth");
}

TEST(ReadHeroInputs, RealBoxesTakeWholeNumbersIntegerBoxesRejectFractions) {
  EXPECT_EQ(ReadWith({{4, "3"}}).StrGrowth, 3.0);
  EXPECT_EQ(ReadWith({{27, "1.5"}}).BonusMpRegen, 1.5);
  // Box 25 is an integer box, so its fraction fails, while box 27 above is real and keeps 1.5.
  EXPECT_EQ(ProblemWith({{25, "1.5"}}), "is not an integer");
  EXPECT_EQ(ReadWith({{14, "-5"}}).BonusStr, -5);
  EXPECT_EQ(ReadWith({{8, "0"}}).BaseAttackInterval, 0.0);
  // A magnitude below the double range becomes 0 instead of failing, while 4e-320 survives as a
  // subnormal.
  EXPECT_EQ(ReadWith({{12, "1e-400"}}).InitialDefense, 0.0);
  EXPECT_EQ(ReadWith({{12, "4e-320"}}).InitialDefense, 4e-320);  // subnormal double
}

TEST(ReadHeroInputs, RealTooLargeForADoubleIsAnOverflow) {
  for (int edit : {4, 5, 6, 8, 12, 21, 27}) {
    EXPECT_EQ(ProblemWith({{edit, "1e309"}}), "is too large for a double") << "Edit" << edit;
  }
  // This text lies within half a unit in the last place of the largest double, so it rounds down
  // to it instead of overflowing.
  EXPECT_EQ(ReadWith({{12, "1.7976931348623158e308"}}).InitialDefense, 1.7976931348623157e308);
}

TEST(ReadHeroInputs, StopsAtTheFirstBadTextInReadingOrder) {
  // Edit14 is read before Edit7, though it sits further down the window.
  // The boxes after the failing one are not read: their fields stay 0.
  const THeroInputReading reading = ReadingWith({{7, "a7"}, {14, "a14"}});
  ASSERT_TRUE(reading.failure.has_value());
  EXPECT_STREQ(reading.failure->field->name, "BonusStr");
  // Box 3 comes before box 14 in reading order and keeps its initial 22. Box 7 is never read, so
  // BaseHp stays at the 0 that reading leaves in unread fields.
  EXPECT_EQ(reading.inputs.InitialInt, 22);
  EXPECT_EQ(reading.inputs.BaseHp, 0);
}

TEST(ReadHeroInputs, NamesTheFirstFailingBoxAndWhy) {
  EXPECT_FALSE(ReadHeroInputs(InitialHeroInputTexts(), ".").failure.has_value());
  struct Case {
    std::vector<std::pair<int, std::string>> edits;
    const char* field;
    std::string reason;
  };
  const Case cases[] = {
      {{{14, ""}}, "BonusStr", "'' is not an integer"},
      {{{7, "a"}, {14, "b"}}, "BonusStr", "'b' is not an integer"},
      {{{1, "2147483648"}}, "InitialStr", "'2147483648' is outside the 32-bit integer range"},
      {{{8, "1,5"}}, "BaseAttackInterval", "'1,5' is not a real number"},
      {{{4, "1e4933"}}, "StrGrowth", "'1e4933' is too large for a real number"},
      {{{21, "1e309"}}, "BonusArmor", "'1e309' is too large for a double"},
      {{{1, std::string(300, '1')}},
       "InitialStr",
       "'" + std::string(300, '1') + "' is outside the 32-bit integer range"},
  };
  for (const Case& c : cases) {
    THeroInputTexts texts = InitialHeroInputTexts();
    for (const auto& [edit, text] : c.edits) texts.Edit(edit) = text;
    const auto failure = ReadHeroInputs(texts, ".").failure;
    ASSERT_TRUE(failure.has_value()) << c.reason;
    EXPECT_STREQ(failure->field->name, c.field);
    // FailureReason is given the texts so it can quote the failing box's text before the problem,
    // as in "'b' is not an integer".
    EXPECT_EQ(FailureReason(*failure, texts), c.reason);
  }
}

}  // namespace
}  // namespace dotacalc

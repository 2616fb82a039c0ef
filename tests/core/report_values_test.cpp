// SPDX-License-Identifier: MIT
// The values record of RunCalculation: each value's text is the one its line
// shows and is written from the number beside it, the record says which
// values the lines before a fault hold, the separator's place is known
// whatever character the separator is, and a statistic no line shows is
// computed when asked for and only then.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/decimal_separator.h"
#include "core/explanation_text.h"
#include "core/float_text.h"
#include "core/int_text.h"
#include "core/report.h"

namespace dotacalc {
namespace {

using Lines = std::vector<std::string>;
using Edits = std::vector<std::pair<int, std::string>>;
using V = ReportValue;

// Keeps every line RunCalculation hands it, in the order given, so a test can set the shown report
// beside the values record of the same run.
class CollectingSink : public TReportSink {
 public:
  void AddLine(std::string_view line) override { lines.emplace_back(line); }
  Lines lines;
};

// One run's result: the report lines as the sink got them and the values record the run filled.
struct Outcome {
  Lines lines;
  TReportValues values;
};

// Starts from InitialHeroInputTexts and overwrites each listed box in list order, so a later edit
// of the same box wins. It then runs one calculation into a fresh record and sink. `asked` is the
// bitmask of extra statistics; the default 0 asks for none beyond the lines.
Outcome Calculate(const Edits& edits, int32_t level,
                  PrimaryAttribute primary = PrimaryAttribute::Intelligence,
                  std::string_view separator = ".", uint32_t asked = 0) {
  THeroInputTexts texts = InitialHeroInputTexts();
  for (const auto& [edit, text] : edits) texts.Edit(edit) = text;
  Outcome outcome;
  // Set on the record before the run, because RunCalculation reads the request from the record it
  // is given.
  outcome.values.asked = asked;
  CollectingSink sink;
  RunCalculation(texts, level, primary, separator, sink, outcome.values);
  outcome.lines = sink.lines;
  return outcome;
}

// Lines 2 to 15 written anew from the record's texts, as far as the record
// goes: an independent statement of where each value stands in its line.
Lines LinesFromValues(const TReportValues& r) {
  const auto t = [&r](V value) { return r.Text(value); };
  // The fourteen lines in report order, so all[n - 2] is the text of report line n.
  const Lines all = {
      t(V::Level) + "等级时英雄",
      "力量:" + t(V::StrAtLevel) + "+" + t(V::BonusStr),
      "敏捷:" + t(V::AgiAtLevel) + "+" + t(V::BonusAgi),
      "智力:" + t(V::IntAtLevel) + "+" + t(V::BonusInt),
      "攻击力:" + t(V::DamageMin) + "～" + t(V::DamageMax) + "+" + t(V::DamageBonus),
      "Hp:" + t(V::Hp),
      "Mp:" + t(V::Mp),
      "护甲:" + t(V::ArmorBase) + "+" + t(V::ArmorBonus),
      "护甲减少伤害:" + t(V::ArmorReductionPct) + "%",
      "攻击速度:" + t(V::AttackInterval),
      "移动速度:" + t(V::MoveSpeed),
      "生命回复速度:" + t(V::HpRegen),
      "魔法回复速度:" + t(V::MpRegen),
      "魔法抗性:" + t(V::MagicResistPct) + "%",
  };
  Lines lines;
  // Walks the names in report order and stops at the first value the record lacks, so no line
  // after a fault is rebuilt.
  for (const ReportValueName& name : kReportValueNames) {
    if (!r.Has(name.value)) break;
    const size_t line = static_cast<size_t>(name.line);
    if (lines.size() < line - 1) lines.push_back(all[line - 2]);
  }
  return lines;
}

// The record holds whole lines only: the last written value ends its line.
bool EndsALine(int written) {
  // Nothing written and everything written both count as line ends.
  if (written == 0 || written == kReportValueCount) return true;
  // Otherwise the last written value, at index written - 1, must stand on a different line from
  // the first unwritten one, at index written.
  return kReportValueNames[written - 1].line != kReportValueNames[written].line;
}

// The text the registry's form gives a value's number, written anew.
std::string TextOfNumber(ReportValue value, const TReportNumber& number,
                         std::string_view separator) {
  // An integer number has one text whatever the registry's form is. A real number is written by
  // its value's form.
  if (number.kind == TStatisticKind::Integer) return IntText(number.integer);
  switch (Statistic(value).form) {
    case TStatisticForm::Integer:
      break;
    case TStatisticForm::General:
      return GeneralFloatText(number.real, separator);
    case TStatisticForm::Fixed1:
      return FixedFloatText(number.real, 1, 2, separator);
    case TStatisticForm::Fixed2:
      return FixedFloatText(number.real, 2, 2, separator);
  }
  // Reached only for a real number whose form is Integer. It returns a text no slot holds, so the
  // comparison in the caller fails.
  return "a real number for an integer form";
}

// Each computed value carries the number of the registry's kind that its
// text was written from; a value not computed has no text.
void ExpectNumbersWriteTheTexts(const TReportValues& r, std::string_view separator) {
  // Counts the values the record holds, asked ones with no line included, to check `written`
  // against them.
  int computed = 0;
  for (const TStatistic& statistic : kStatistics) {
    SCOPED_TRACE(std::string(statistic.key));
    const TReportValueText& slot = r.Slot(statistic.value);
    // A value is held exactly when its slot has a text.
    EXPECT_EQ(r.Has(statistic.value), !slot.text.empty());
    if (!r.Has(statistic.value)) continue;
    ++computed;
    EXPECT_EQ(slot.number.kind, statistic.kind);
    EXPECT_EQ(TextOfNumber(statistic.value, slot.number, separator), slot.text);
  }
  EXPECT_EQ(computed, r.written);
}

void ExpectRecordMatchesLines(const Outcome& o, const std::string& what,
                              std::string_view separator = ".") {
  SCOPED_TRACE(what);
  const TReportValues& r = o.values;
  // After a fault the last two lines are not report lines, and the last of them is the error
  // message.
  const size_t reportLines = o.lines.size() - (r.failed ? 2 : 0);
  EXPECT_EQ(r.failed, o.lines.back() == ReportErrorMessage);
  EXPECT_TRUE(EndsALine(r.written)) << r.written;
  const Lines shown(o.lines.begin() + (reportLines > 0 ? 1 : 0), o.lines.begin() + reportLines);
  EXPECT_EQ(LinesFromValues(r), shown);
  // Every slot past `written` has an empty text, so the written values form a prefix in report
  // order.
  for (int i = r.written; i < kReportValueCount; ++i) EXPECT_EQ(r.values[i].text, "") << i;
  ExpectNumbersWriteTheTexts(r, separator);
}

// The box edits of the hero with items. CalculateWithSeparator replaces the texts of boxes 21 and
// 27.
const Edits kItems = {{14, "6"},  {15, "10"},  {16, "6"},  {17, "100"}, {18, "50"}, {19, "20"},
                      {20, "12"}, {21, "3.5"}, {22, "10"}, {23, "45"},  {24, "30"}, {25, "2"},
                      {26, "50"}, {27, "0.6"}, {9, "15"},  {28, "20"}};

// Covers every level in range under each primary attribute, with and without items. The default
// hero must never fault.
TEST(ReportValues, EveryValueIsTheTextItsLineShowsAtEveryLevel) {
  for (int32_t level = kMinLevel; level <= kMaxLevel; ++level) {
    for (auto primary :
         {PrimaryAttribute::Strength, PrimaryAttribute::Agility, PrimaryAttribute::Intelligence}) {
      const std::string what = "level " + std::to_string(level) + " primary " +
                               std::to_string(static_cast<int>(primary));
      const Outcome plain = Calculate({}, level, primary);
      ExpectRecordMatchesLines(plain, "default hero, " + what);
      EXPECT_EQ(plain.values.written, kReportValueCount);
      ExpectRecordMatchesLines(Calculate(kItems, level, primary), "hero with items, " + what);
    }
  }
  const Outcome level1 = Calculate({}, 1);
  // These pin level 1's texts: the armour base gets two decimals and the magic resistance one.
  EXPECT_EQ(level1.values.Text(V::ArmorBase), "1.38");
  EXPECT_EQ(level1.values.Text(V::MagicResistPct), "25.0");
  EXPECT_FALSE(level1.values.failed);
}

TEST(ReportValues, AFaultLeavesTheValuesOfTheLinesBeforeIt) {
  struct Case {
    const char* what;
    Edits edits;
    int32_t level;
    int written;
  };
  // `written` is the count held before the fault: 0 when it comes before any line's value, and 14
  // or 15 when it stops at a line's end. The last two cases wrap or come near a pole without
  // faulting, so they must write everything.
  const Case cases[] = {
      {"a box that does not convert", {{14, ""}}, 1, 0},
      {"an attribute beyond the wide integers", {{4, "1e19"}}, 2, 0},
      {"a total armour beyond a double", {{12, "1e308"}, {21, "1e308"}}, 1, 14},
      {"a zero attack-speed divisor", {{24, "-117"}}, 1, 15},
      {"0/0 as attack interval", {{24, "-117"}, {8, "0"}}, 1, 15},
      {"a sum that wraps at 32 bits, no fault", {{4, "1e10"}}, 2, kReportValueCount},
      {"a reduction near its pole, no fault",
       {{12, "1"}, {2, "0"}, {5, "0"}, {21, "-16.666666666666668"}},
       1,
       kReportValueCount},
  };
  for (const Case& c : cases) {
    const Outcome o = Calculate(c.edits, c.level);
    EXPECT_EQ(o.values.written, c.written) << c.what;
    // The record is failed exactly when fewer than all values are written.
    EXPECT_EQ(o.values.failed, c.written < kReportValueCount) << c.what;
    ExpectRecordMatchesLines(o, c.what);
  }
}

// The second run faults after 15 values. MoveSpeed, which the first run computed, must then be
// empty, so RunCalculation clears the record before it writes.
TEST(ReportValues, ACallerThatKeepsTheRecordGetsItEmptiedFirst) {
  THeroInputTexts texts = InitialHeroInputTexts();
  CollectingSink sink;
  TReportValues values;
  RunCalculation(texts, 1, PrimaryAttribute::Intelligence, ".", sink, values);
  texts.Edit(24) = "-117";
  RunCalculation(texts, 1, PrimaryAttribute::Intelligence, ".", sink, values);
  EXPECT_EQ(values.written, 15);
  EXPECT_TRUE(values.failed);
  EXPECT_EQ(values.Text(V::MoveSpeed), "");
}

// The hero with items under `separator`. Its real boxes hold whole numbers,
// which read the same under any separator, even a digit.
Outcome CalculateWithSeparator(const std::string& separator, int32_t level) {
  // Replaces the fractional texts of boxes 21 and 27 with whole numbers and sets boxes 4, 5, 6 and
  // 8 to "2".
  Edits edits = kItems;
  for (auto& [edit, text] : edits) {
    if (edit == 21) text = "3";
    if (edit == 27) text = "1";
  }
  for (int edit : {4, 5, 6, 8}) edits.push_back({edit, "2"});
  return Calculate(edits, level, PrimaryAttribute::Agility, separator);
}

TEST(ReportValues, TheSeparatorsPlaceIsKnownWhateverCharacterItIs) {
  const Outcome fullStop = CalculateWithSeparator(".", 10);
  // These separators could be read as parts of a number: a sign, an exponent letter, a digit, and
  // a character two bytes long in UTF-8.
  for (const std::string separator : {",", "+", "E", "5", "-", "·"}) {
    SCOPED_TRACE("separator " + separator);
    const Outcome other = CalculateWithSeparator(separator, 10);
    ASSERT_EQ(other.values.written, kReportValueCount);
    ExpectRecordMatchesLines(other, separator, separator);
    for (int i = 0; i < kReportValueCount; ++i) {
      const TReportValueText& value = other.values.values[i];
      // Swapping the full stop back in must give the full-stop run's text exactly, even when the
      // separator is a digit. Asking for the record's own separator must leave the text unchanged.
      EXPECT_EQ(value.WithSeparator("."), fullStop.values.values[i].text) << i;
      EXPECT_EQ(value.WithSeparator(separator), value.text) << i;
    }
    // The full-stop run writes "4.4" here, and the chosen separator takes the full stop's place.
    EXPECT_EQ(other.values.Text(V::ArmorBonus), "4" + separator + "4");
  }
}

TEST(ReportValues, TheNumbersAreTheCalculationsOwn) {
  const Outcome level6 = Calculate({}, 6);
  EXPECT_EQ(level6.values.Number(V::AgiAtLevel).integer, 23);
  // The interval's number is the quotient 1.5 / 1.23 itself, not the "1.22" shown.
  const TReportNumber& interval = level6.values.Number(V::AttackInterval);
  EXPECT_EQ(level6.values.Text(V::AttackInterval), "1.22");
  // 23 is the agility at level 6 checked above. 1.5 / 1.23 is about 1.2195, and the record keeps
  // that exact Extended quotient, not the rounded "1.22".
  EXPECT_TRUE(interval.real == Extended(1.5) / (Extended(23) / Extended(100) + Extended(1)));
  EXPECT_FALSE(interval.real == Extended(1.22));
  // The armour base is held as a double: its number is that double.
  const TReportNumber& armor = level6.values.Number(V::ArmorBase);
  // A round trip through double gives back the same Extended, so the number carries no more
  // precision than a double.
  EXPECT_TRUE(Extended(armor.real.ToDouble()) == armor.real);
}

// One bit per value index. This bit asks for the armour total, which no line shows.
constexpr uint32_t kArmorTotalAsked = uint32_t{1} << static_cast<int>(V::ArmorTotal);

TEST(ReportValues, AStatisticNoLineShowsIsComputedWhenAskedAndOnlyThen) {
  struct Case {
    const char* what;
    Edits edits;
    int32_t level;
    const char* armorTotal;  // its text, "" when it is not computed
  };
  // An empty armour total in the fault cases means a faulting run does not compute it even when it
  // is asked for.
  const Case cases[] = {
      {"the default hero", {}, 1, "1.38"},
      {"the hero with items", kItems, 10, "7.96"},
      {"a zero attack-speed divisor: the report faults", {{24, "-117"}}, 1, ""},
      {"a box that does not convert", {{14, ""}}, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome plain = Calculate(c.edits, c.level);
    const Outcome asked =
        Calculate(c.edits, c.level, PrimaryAttribute::Intelligence, ".", kArmorTotalAsked);
    // Asking for a statistic changes no report line.
    EXPECT_EQ(asked.lines, plain.lines);
    EXPECT_FALSE(plain.values.Has(V::ArmorTotal));
    EXPECT_EQ(asked.values.Has(V::ArmorTotal), *c.armorTotal != '\0');
    EXPECT_EQ(asked.values.Text(V::ArmorTotal), c.armorTotal);
    // When the asked statistic is computed, it adds exactly one to `written`.
    EXPECT_EQ(asked.values.written, plain.values.written + (*c.armorTotal != '\0' ? 1 : 0));
    // The request stays on the record after the run, even when the statistic could not be
    // computed.
    EXPECT_TRUE(asked.values.Asked(V::ArmorTotal));
    ExpectNumbersWriteTheTexts(asked.values, ".");
  }
}

TEST(ReportValues, AStatisticAskedForIsExplainedAfterTheLinesValues) {
  THeroInputTexts texts = InitialHeroInputTexts();
  CollectingSink plainSink;
  CollectingSink askedSink;
  TReportValues plain;
  TReportValues asked;
  // Ask places the same request on the record as the bitmask above.
  asked.Ask(V::ArmorTotal);
  TExplanation plainExplanation;
  TExplanation askedExplanation;
  RunCalculation(texts, 1, PrimaryAttribute::Intelligence, ".", plainSink, plain, plainExplanation);
  RunCalculation(texts, 1, PrimaryAttribute::Intelligence, ".", askedSink, asked, askedExplanation);
  EXPECT_EQ(askedSink.lines, plainSink.lines);
  EXPECT_FALSE(plainExplanation.Explained(V::ArmorTotal));
  ASSERT_TRUE(askedExplanation.Explained(V::ArmorTotal));
  EXPECT_EQ(askedExplanation.Text(V::ArmorTotal), "1.38");
  EXPECT_EQ(askedExplanation.Steps(V::ArmorTotal).back().operation, TStepOperation::WriteText);
  const std::string plainText = ExplanationText(plainExplanation);
  const std::string askedText = ExplanationText(askedExplanation);
  // The asked explanation begins with the whole plain explanation, so the extra statistic is
  // explained after every value the lines hold.
  ASSERT_EQ(askedText.compare(0, plainText.size(), plainText), 0);
  // 30 bytes: 9 for the three CJK characters in UTF-8, 13 for "(armor_total)", 3 for " = ", 4 for
  // "1.38" and 1 for the newline.
  EXPECT_EQ(askedText.substr(plainText.size(), 30), "总护甲(armor_total) = 1.38\n");
}

TEST(ReportValues, TheNamesFollowTheReportOrder) {
  for (int i = 0; i < kReportValueCount; ++i) {
    // Entry i names value i, so the names can be indexed by a value.
    EXPECT_EQ(static_cast<int>(kReportValueNames[i].value), i);
    if (i > 0) {
      // Lines never decrease, so the values of one line are contiguous. LinesFromValues and
      // EndsALine rely on this.
      EXPECT_GE(kReportValueNames[i].line, kReportValueNames[i - 1].line);
    }
  }
  EXPECT_EQ(kReportValueNames.front().line, 2);
  EXPECT_EQ(kReportValueNames.back().line, 15);
}

}  // namespace
}  // namespace dotacalc

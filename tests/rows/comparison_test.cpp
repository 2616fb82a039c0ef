// SPDX-License-Identifier: MIT
// Tests of the comparison of two builds: the share link reader, and the
// pairing of rows with a failed level, in CSV and JSON; and an explanation
// written as JSON. (The exact differences are tested with the core's exact
// decimals.)
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "core/report.h"
#include "rows/comparison.h"
#include "rows/comparison_json.h"
#include "rows/explanation_json.h"
#include "rows/share_link.h"

namespace dotacalc::rows {
namespace {

// The reader takes a whole page address and reads only the part after '#'. Repeated item parts are
// kept in order. Each box text is paired with its box number, here bonus-str with box 14.
TEST(ShareLinkTest, ReadsWhatThePageWrites) {
  const TShareLink link = ReadShareLink(
      "https://example.org/dotacalc.html#level=6&primary=agi&hero=pudge&item=bracer"
      "&item=power_treads:agi&bonus-str=5&bonus-armor=1%2C5&decimal-separator=%2C");
  EXPECT_EQ(link.level, 6);
  EXPECT_EQ(link.primary, PrimaryAttribute::Agility);
  EXPECT_EQ(link.hero, "pudge");
  EXPECT_EQ(link.items, (std::vector<std::string>{"bracer", "power_treads:agi"}));
  ASSERT_EQ(link.texts.size(), 2u);
  EXPECT_EQ(link.texts[0], (std::pair<int, std::string>{14, "5"}));
  // The escaped comma in bonus-armor is decoded but left in the text; nothing converts it to the
  // separator.
  EXPECT_EQ(link.texts[1].second, "1,5");
  EXPECT_EQ(link.separator, ",");
  EXPECT_TRUE(link.ignored.empty());
}

TEST(ShareLinkTest, IgnoresWhatThePageIgnores) {
  struct TIgnoredCase {
    const char* fragment;
    const char* part;
  };
  // Each fragment must give exactly one ignored part, recorded as written rather than decoded. The
  // cases are: a level out of range, a primary in the wrong case, a space as separator, an unknown
  // name, a part without '=', an incomplete escape, a byte that is no UTF-8, and a repeated level,
  // where the first is kept and the second ignored.
  const TIgnoredCase cases[] = {
      {"level=30", "level=30"},
      {"primary=Agi", "primary=Agi"},
      {"decimal-separator=%20", "decimal-separator=%20"},
      {"foo=1", "foo=1"},
      {"level", "level"},
      {"hero=%E6%9", "hero=%E6%9"},
      {"bonus-str=%FF", "bonus-str=%FF"},
      {"level=6&level=7", "level=7"},
  };
  for (const TIgnoredCase& c : cases) {
    const TShareLink link = ReadShareLink(c.fragment);
    ASSERT_EQ(link.ignored.size(), 1u) << c.fragment;
    EXPECT_EQ(link.ignored[0].part, c.part);
    EXPECT_FALSE(ReasonText(link.ignored[0], TLanguage::English).empty());
  }
  // A leading '#' is accepted and an empty part between two '&' is passed over without notice.
  // Unlike level, a repeated item is kept twice.
  const TShareLink decoded = ReadShareLink("#hero=%E5%B1%A0%E5%A4%AB&&item=yasha&item=yasha");
  EXPECT_EQ(decoded.hero, "屠夫");
  EXPECT_EQ(decoded.items.size(), 2u);
  EXPECT_TRUE(decoded.ignored.empty());
}

// Two levels of made-up rows: this build's level 2 failed after its
// strength, the other's are whole.
std::vector<TLevelRow> Rows(std::vector<std::string> level1, std::vector<std::string> level2,
                            bool level2Failed) {
  // Only a complete level is padded to 20 values. A failed level keeps its short list, as a row
  // that stopped after strength would.
  level1.resize(20, "1");
  if (!level2Failed) level2.resize(20, "1");
  return {{level1, false}, {level2, level2Failed}};
}

TEST(ComparisonTest, FailedValuesHaveNoDifference) {
  const std::vector<TComparedValue> compared = CompareRows(
      Rows({"1", "15", "0.5"}, {"2", "17"}, true), Rows({"1", "16", "1E300"}, {"2", "18"}, false));
  // Two levels of 20 values give 40 compared entries, even where this build's level 2 holds only
  // two texts.
  ASSERT_EQ(compared.size(), 40u);
  EXPECT_EQ(compared[1].difference, "-1");
  EXPECT_EQ(compared[2].key, "bonus_str");
  // bonus_str at level 1 is 0.5 − 1E300 ≈ −9.99…E299, so only its leading digits are checked.
  EXPECT_EQ(compared[2].difference->substr(0, 4), "-9.9");
  // Entry 21 is strength at level 2: 17 − 18 = −1.
  EXPECT_EQ(compared[21].difference, "-1");
  // Entry 22 is bonus_str at level 2, which this build lacks. Its text is empty, the other build's
  // is "1", and it has no difference at all.
  EXPECT_EQ(compared[22].thisText, "");
  EXPECT_EQ(compared[22].otherText, "1");
  EXPECT_FALSE(compared[22].difference.has_value());

  const std::string csv = ComparisonCsv(compared);
  EXPECT_TRUE(
      csv.starts_with("level,value,this,other,difference\r\n1,level,1,1,0\r\n1,str,15,16,-1\r\n"));
  // In the CSV, the missing text and the missing difference both become empty fields; records end
  // in CRLF.
  EXPECT_NE(csv.find("\n2,bonus_str,,1,\r\n"), std::string::npos);

  const nlohmann::json json = nlohmann::json::parse(ComparisonJson(compared));
  ASSERT_EQ(json.size(), 40u);
  EXPECT_EQ(json[1], nlohmann::json::parse(
                         R"({"level": 1, "value": "str", "this": "15", "other": "16",
                             "difference": "-1"})"));
  // In the JSON the level is a number, texts are strings, and what a failed level lacks is null.
  EXPECT_TRUE(json[22]["this"].is_null());
  EXPECT_TRUE(json[22]["difference"].is_null());

  // The table writes its numbers with the separator passed in, so 0.5 appears as 0,5.
  const std::string table = ComparisonTable(compared, ",");
  // bonus_str at level 1, 0.5 against 1E300, in the separator asked for.
  EXPECT_NE(table.find(" 0,5  "), std::string::npos) << table;
  EXPECT_NE(table.find("-9,99"), std::string::npos) << table;
  EXPECT_NE(table.find("出错"), std::string::npos);
}

// Which way a difference points says better or worse by the statistic: a
// shorter attack interval and more move speed are better.
TEST(ComparisonTest, VerdictFollowsWhichWayTheStatisticIsBetter) {
  struct Case {
    const char* key;
    std::optional<std::string> difference;
    TVerdict verdict;
  };
  // "+0.12" is read with its sign. A difference of 0 is Same in either direction, and one with no
  // value is Unknown.
  const Case cases[] = {
      {"attack_interval", "-0.05", TVerdict::Better}, {"attack_interval", "+0.12", TVerdict::Worse},
      {"attack_interval", "0", TVerdict::Same},       {"move_speed", "+29", TVerdict::Better},
      {"move_speed", "-29", TVerdict::Worse},         {"hp", "0", TVerdict::Same},
      {"bonus_str", "-9.99E299", TVerdict::Worse},    {"hp", std::nullopt, TVerdict::Unknown},
  };
  for (const Case& c : cases) {
    // The texts "x" and "y" are placeholders; the verdict is drawn from the key and the
    // difference.
    const TComparedValue value{"1", c.key, "x", "y", c.difference};
    EXPECT_EQ(VerdictOf(value), c.verdict) << c.key << " " << c.difference.value_or("(none)");
  }
  EXPECT_EQ(VerdictName(TVerdict::Better), "better");
  EXPECT_EQ(VerdictName(TVerdict::Worse), "worse");
  EXPECT_EQ(VerdictName(TVerdict::Unknown), "");
}

// Discards the report's lines, since only the explanation is examined.
class TNoLines : public TReportSink {
 public:
  void AddLine(std::string_view) override {}
};

// The explanation of the default hero with box `edit` holding `text`, at level 6, as JSON.
nlohmann::json ExplainedJson(int edit, const char* text) {
  THeroInputTexts texts = InitialHeroInputTexts();
  texts.Edit(edit) = text;
  TNoLines sink;
  TReportValues values;
  TExplanation explanation;
  // Level 6, intelligence as primary, "." as the separator.
  RunCalculation(texts, 6, PrimaryAttribute::Intelligence, ".", sink, values, explanation);
  return nlohmann::json::parse(ExplanationJson(explanation));
}

TEST(ExplanationJsonTest, StepsAndFaultsByTheirKeys) {
  // Bonus strength "0" gives a run without fault that explains all 20 values.
  const nlohmann::json whole = ExplainedJson(14, "0");
  ASSERT_EQ(whole["values"].size(), 20u);
  EXPECT_TRUE(whole["fault"].is_null());
  const nlohmann::json& agi = whole["values"][3];
  EXPECT_EQ(agi["value"], "agi");
  // Agility's exact value lies just under 24, and truncation to an integer in the next step makes
  // its text 23, not 24.
  EXPECT_EQ(agi["steps"][2]["result"]["number"], "23.9999999999999995559");
  EXPECT_EQ(agi["steps"][3]["rounding"], "truncated_to_integer");
  EXPECT_EQ(agi["steps"].back()["result"],
            nlohmann::json::parse(R"({"kind":"text","number":"23"})"));

  // An unreadable box stops the run before any value. The fault names the box, with null for the
  // value, as no statistic was reached.
  const nlohmann::json unreadable = ExplainedJson(14, "x");
  EXPECT_TRUE(unreadable["values"].empty());
  EXPECT_EQ(unreadable["fault"]["kind"], "unreadable_input");
  EXPECT_EQ(unreadable["fault"]["box"], "bonus-str");
  EXPECT_TRUE(unreadable["fault"]["value"].is_null());
}

}  // namespace
}  // namespace dotacalc::rows

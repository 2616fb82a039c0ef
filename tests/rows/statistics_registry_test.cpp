// SPDX-License-Identifier: MIT
// Walks the registry of statistics: each one is found in the report (on its
// line), in the table (under its heading), in the CSV and the JSON (by its
// key) and in the comparison, every format holding the text of the values
// record; the default formats hold exactly the statistics the registry
// marks byDefault, and one no line shows joins them only when asked for.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "core/report.h"
#include "core/statistics.h"
#include "rows/comparison.h"
#include "rows/csv_output.h"
#include "rows/explanation_json.h"
#include "rows/json_output.h"
#include "rows/level_rows.h"
#include "rows/table_output.h"

namespace dotacalc::rows {
namespace {

class CollectingSink : public TReportSink {
 public:
  void AddLine(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

// The hero with items and skills in every box, so that no two statistics
// share a text by chance, at level 10 with agility, under ",".
THeroInputReading ReadingWithItems() {
  THeroInputTexts texts;
  for (const HeroInputField& field : kHeroInputFields) {
    texts.Edit(field.edit) = InitialTextWithSeparator(field, ",");
  }
  const std::pair<int, const char*> boxes[] = {
      {14, "6"},  {15, "10"}, {16, "6"},  {17, "100"}, {18, "50"}, {19, "20"},
      {20, "12"}, {21, "3"},  {22, "10"}, {23, "45"},  {24, "30"}, {25, "2"},
      {26, "50"}, {27, "1"},  {9, "15"},  {28, "20"},
  };
  for (const auto& [edit, text] : boxes) texts.Edit(edit) = text;
  return ReadHeroInputs(texts, ",");
}

constexpr TLevelRange kLevel10{10, 10};
constexpr PrimaryAttribute kAgility = PrimaryAttribute::Agility;

// Every key of the registry.
std::vector<std::string> AllKeys() {
  std::vector<std::string> keys;
  for (const TStatistic& statistic : kStatistics) keys.emplace_back(statistic.key);
  return keys;
}

// The CSV's records split at commas (no value needs quoting).
std::vector<std::vector<std::string>> CsvFields(const std::string& csv) {
  std::vector<std::vector<std::string>> records;
  std::istringstream lines(csv);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string field; std::getline(cells, field, ',');) fields.push_back(field);
    records.push_back(fields);
  }
  return records;
}

TEST(StatisticsRegistry, EveryStatisticIsFoundInEveryFormatWithTheRecordsText) {
  const THeroInputReading reading = ReadingWithItems();
  ASSERT_FALSE(reading.failure);
  const std::optional<TValueColumns> columns = ColumnsWith(AllKeys());
  ASSERT_TRUE(columns);
  ASSERT_EQ(columns->size(), kStatistics.size());

  CollectingSink report;
  RunCalculation(reading, 10, kAgility, ",", report);
  const std::vector<TLevelValues> records =
      CalculateLevelValues(reading, kLevel10, kAgility, ",", *columns);
  const TReportValues& record = records.front().values;
  const std::vector<TLevelRow> shown = RowsOfValues(records, TRowSeparator::AsReported, *columns);
  const std::vector<TLevelRow> fullStop = RowsOfValues(records, TRowSeparator::FullStop, *columns);
  const std::vector<std::vector<std::string>> table = TableCells(shown, *columns);
  const std::vector<std::vector<std::string>> csv = CsvFields(CsvText(fullStop, *columns));
  const nlohmann::json json = nlohmann::json::parse(JsonText(fullStop, *columns));
  const std::string jsonText = JsonText(fullStop, *columns);
  const std::vector<TComparedValue> compared = CompareRows(fullStop, fullStop, *columns);
  ASSERT_EQ(table.size(), 2u);
  ASSERT_EQ(csv.size(), 2u);
  ASSERT_EQ(compared.size(), kStatistics.size());

  for (size_t c = 0; c < kStatistics.size(); ++c) {
    const TStatistic& statistic = kStatistics[c];
    SCOPED_TRACE(std::string(statistic.key));
    ASSERT_TRUE(record.Has(statistic.value));
    const std::string& text = record.Text(statistic.value);
    const std::string withFullStop = record.Slot(statistic.value).WithSeparator(".");
    if (statistic.line != 0) {
      EXPECT_NE(report.lines.at(static_cast<size_t>(statistic.line - 1)).find(text),
                std::string::npos);
    } else {
      EXPECT_FALSE(statistic.byDefault) << "a value no line shows is not in the default formats";
    }
    EXPECT_EQ((*columns)[c], statistic.value);
    EXPECT_EQ(table[0][c], statistic.heading);
    EXPECT_EQ(table[1][c], text);
    EXPECT_EQ(csv[0][c], statistic.key);
    EXPECT_EQ(csv[1][c], withFullStop);
    const std::string member = "\"" + std::string(statistic.key) + "\": " + withFullStop + ",";
    EXPECT_NE(jsonText.find(member), std::string::npos) << member;
    EXPECT_TRUE(json[0].contains(std::string(statistic.key)));
    EXPECT_EQ(compared[c].key, statistic.key);
    EXPECT_EQ(compared[c].thisText, withFullStop);
    EXPECT_EQ(compared[c].difference, "0");
  }
}

TEST(StatisticsRegistry, TheDefaultFormatsHoldTheStatisticsMarkedByDefault) {
  const THeroInputReading reading = ReadingWithItems();
  ASSERT_FALSE(reading.failure);
  const std::vector<TLevelRow> rows =
      CalculateLevelRows(reading, kLevel10, kAgility, ",", TRowSeparator::FullStop);
  std::vector<std::string> keys;
  for (const TStatistic& statistic : kStatistics) {
    if (statistic.byDefault) keys.emplace_back(statistic.key);
  }
  std::vector<std::string> csvKeys = CsvFields(CsvText(rows)).front();
  ASSERT_EQ(csvKeys.back(), "error");
  csvKeys.pop_back();
  EXPECT_EQ(csvKeys, keys);
  const nlohmann::json json = nlohmann::json::parse(JsonText(rows));
  EXPECT_EQ(json[0].size(), keys.size() + 1);
  EXPECT_FALSE(json[0].contains("armor_total"));
  EXPECT_EQ(TableCells(rows).front().size(), keys.size());
  EXPECT_EQ(CompareRows(rows, rows).size(), keys.size());
  EXPECT_EQ(DefaultColumns().size(), static_cast<size_t>(kReportValueCount));
}

TEST(StatisticsRegistry, ColumnsAreAskedForByKey) {
  const std::optional<TValueColumns> asked = ColumnsWith({"armor_total", "hp"});
  ASSERT_TRUE(asked);
  TValueColumns expected = DefaultColumns();
  expected.push_back(ReportValue::ArmorTotal);
  EXPECT_EQ(*asked, expected);
  EXPECT_FALSE(ColumnsWith({"armour_total"}));
  EXPECT_EQ(ColumnsWith({}), DefaultColumns());
}

// A level whose report faults has no statistic beyond its lines either: the
// asked column is missing in the table, empty in the CSV and null in JSON.
TEST(StatisticsRegistry, AFailedLevelLacksTheStatisticAskedFor) {
  THeroInputTexts texts = InitialHeroInputTexts();
  texts.Edit(24) = "-117";  // a zero attack-speed divisor
  const TValueColumns columns = *ColumnsWith({"armor_total"});
  const std::vector<TLevelRow> rows =
      CalculateLevelRows(ReadHeroInputs(texts, "."), {1, 1}, PrimaryAttribute::Intelligence, ".",
                         TRowSeparator::FullStop, columns);
  ASSERT_TRUE(rows.front().failed);
  EXPECT_EQ(TableCells(rows, columns)[1][columns.size() - 1], kMissingValueMarker);
  const nlohmann::json json = nlohmann::json::parse(JsonText(rows, columns));
  EXPECT_TRUE(json[0]["armor_total"].is_null());
  EXPECT_EQ(CsvFields(CsvText(rows, columns))[1].size(), columns.size() + 1);
}

// The explanation of a statistic asked for comes after those of the lines,
// under its key, its steps ending in its text.
TEST(StatisticsRegistry, AStatisticAskedForIsExplainedUnderItsKey) {
  const THeroInputReading reading = ReadingWithItems();
  ASSERT_FALSE(reading.failure);
  CollectingSink sink;
  TReportValues values;
  values.Ask(ReportValue::ArmorTotal);
  TExplanation explanation;
  RunCalculation(reading, 10, kAgility, ",", sink, values, explanation);
  const nlohmann::json json = nlohmann::json::parse(ExplanationJson(explanation));
  ASSERT_EQ(json["values"].size(), kStatistics.size());
  const nlohmann::json& last = json["values"].back();
  EXPECT_EQ(last["value"], "armor_total");
  EXPECT_EQ(last["text"], values.Text(ReportValue::ArmorTotal));
  EXPECT_EQ(last["steps"].back()["operation"], "write_text");
  EXPECT_TRUE(json["fault"].is_null());
}

// Each derived statistic stands after the lines, on none of them and in no
// default format; asked for, each is computed and explained under its key,
// its steps ending in its text.
TEST(StatisticsRegistry, EveryDerivedStatisticIsComputedAndExplainedWhenAsked) {
  const THeroInputReading reading = ReadingWithItems();
  ASSERT_FALSE(reading.failure);
  TReportValues values;
  for (const TStatistic& derived : kDerivedStatisticEntries) values.Ask(derived.value);
  CollectingSink sink;
  TExplanation explanation;
  RunCalculation(reading, 10, kAgility, ",", sink, values, explanation);
  const nlohmann::json json = nlohmann::json::parse(ExplanationJson(explanation));
  for (size_t i = 0; i < kDerivedStatisticEntries.size(); ++i) {
    const TStatistic& derived = kDerivedStatisticEntries[i];
    SCOPED_TRACE(std::string(derived.key));
    const size_t at = static_cast<size_t>(kReportValueCount) + i;
    EXPECT_EQ(static_cast<size_t>(derived.value), at);
    EXPECT_EQ(&Statistic(derived.value), &kStatistics[at]);
    EXPECT_EQ(kStatistics[at].key, derived.key);
    EXPECT_EQ(derived.line, 0);
    EXPECT_FALSE(derived.byDefault);
    EXPECT_EQ(StatisticOfKey(derived.key), &kStatistics[at]);
    ASSERT_TRUE(values.Has(derived.value));
    const nlohmann::json& explained = json["values"].at(at);
    EXPECT_EQ(explained["value"], derived.key);
    EXPECT_EQ(explained["text"], values.Text(derived.value));
    EXPECT_EQ(explained["steps"].back()["operation"], "write_text");
  }
}

// The attack interval alone is better lower, and alone headed on the page by
// what it is and its unit instead of the report's label.
TEST(StatisticsRegistry, WhichWayIsBetterAndThePagesHeading) {
  struct Case {
    const char* key;
    TBetterWhen better;
    const char* pageHeading;
  };
  const Case cases[] = {
      {"attack_interval", TBetterWhen::Lower, "攻击间隔 (秒)"},
      {"move_speed", TBetterWhen::Higher, "移动速度"},
      {"armor_reduction_pct", TBetterWhen::Higher, "护甲减少伤害%"},
      {"hp", TBetterWhen::Higher, "Hp"},
      {"armor_total", TBetterWhen::Higher, "总护甲"},
  };
  for (const Case& c : cases) {
    const TStatistic* statistic = StatisticOfKey(c.key);
    ASSERT_NE(statistic, nullptr) << c.key;
    EXPECT_EQ(statistic->better, c.better) << c.key;
    EXPECT_EQ(PageHeading(*statistic), c.pageHeading) << c.key;
  }
  EXPECT_EQ(Statistic(ReportValue::AttackInterval).heading, "攻击速度");
}

}  // namespace
}  // namespace dotacalc::rows

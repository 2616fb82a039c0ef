// SPDX-License-Identifier: MIT
// Unit tests of the CSV and JSON writers, on texts the end-to-end runs cannot
// produce: a value that is no JSON number (the report writes "INF" and "NAN"
// for values that are not finite), a field that needs CSV quoting.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/report_values.h"
#include "rows/csv_output.h"
#include "rows/json_output.h"
#include "rows/level_rows.h"

namespace dotacalc::rows {
namespace {

// A complete row whose value in `column` is `text`, every other value "1".
TLevelRow RowWith(size_t column, const std::string& text) {
  TLevelRow row{std::vector<std::string>(kReportValueCount, "1"), false};
  row.values[column] = text;
  return row;
}

constexpr size_t kArmorColumn = 12;

TEST(JsonNumberTexts, TheReportsNumberTextsAreJsonNumbersAndTheOthersAreNot) {
  for (const char* text : {"0", "15", "-5", "1.38", "-0.13", "25.0", "150.00", "1E15", "-1.5E20",
                           "1.23456789012345E15", "9.999E-5", "0.999E-205", "-2147483648"}) {
    EXPECT_TRUE(IsJsonNumber(text)) << text;
  }
  for (const char* text : {"INF", "-INF", "NAN", "", "-", "1.", ".5", "+1", "01", "1E", "1E+",
                           "--1", "1.5.2", "1,5", " 1", "1 "}) {
    EXPECT_FALSE(IsJsonNumber(text)) << text;
  }
}

TEST(JsonText, AValueThatIsNoNumberIsWrittenAsAStringAndTheRowStaysComplete) {
  for (const char* text : {"INF", "-INF", "NAN"}) {
    const nlohmann::json parsed = nlohmann::json::parse(JsonText({RowWith(kArmorColumn, text)}));
    EXPECT_EQ(parsed[0]["armor"], text);
    EXPECT_EQ(parsed[0]["error"], false);
  }
}

TEST(JsonText, NumbersKeepTheReportsDigits) {
  const std::string text = JsonText({RowWith(kArmorColumn, "1E15")});
  EXPECT_NE(text.find("\"armor\": 1E15,"), std::string::npos) << text;
}

TEST(JsonText, AFailedRowHasNullForWhatItLacks) {
  const TLevelRow failed{{"4", "25"}, true};
  const nlohmann::json parsed = nlohmann::json::parse(JsonText({failed}));
  EXPECT_EQ(parsed[0]["level"], 4);
  EXPECT_EQ(parsed[0]["str"], 25);
  EXPECT_TRUE(parsed[0]["bonus_str"].is_null());
  EXPECT_TRUE(parsed[0]["magic_resist_pct"].is_null());
  EXPECT_EQ(parsed[0]["error"], true);
}

TEST(CsvText, FieldsWithCommasQuotesOrLineBreaksAreQuoted) {
  TLevelRow row{{"1", "a,b", "say \"x\"", "two\nlines", "cr\rhere", "plain"}, true};
  const std::string text = CsvText({row});
  const std::string record = text.substr(text.find("\r\n") + 2);
  EXPECT_EQ(record,
            "1,\"a,b\",\"say \"\"x\"\"\",\"two\nlines\",\"cr\rhere\",plain,,,,,,,,,,,,,,,true\r\n");
}

}  // namespace
}  // namespace dotacalc::rows

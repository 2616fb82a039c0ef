// SPDX-License-Identifier: MIT
// Exact decimals: what reads, the sums, and the shortest texts.
#include <gtest/gtest.h>

#include "heroes/exact_decimal.h"

namespace dotacalc::heroes {
namespace {

// Parse's optional is unwrapped with value(), so a text that Parse refuses throws
// std::bad_optional_access and fails the test instead of yielding a value.
ExactDecimal Value(std::string_view text) { return ExactDecimal::Parse(text).value(); }

TEST(ExactDecimal, ReadsTheTablesNumbersOnly) {
  // These mark the edges of what Parse accepts: an optional leading minus, leading zeros, up to
  // six fraction digits ("1.000001") and up to twelve integer digits ("999999999999").
  for (std::string_view text :
       {"0", "-0", "42", "0.65", "-1.5", "3.0", "000012", "1.000001", "999999999999"}) {
    EXPECT_TRUE(ExactDecimal::Parse(text).has_value()) << text;
  }
  // Refused: empty text, a lone sign, a point with no digit on one side, a comma, an exponent, a
  // plus sign, surrounding spaces, a hex prefix, seven fraction digits, thirteen integer digits,
  // and a second point.
  for (std::string_view text : {"", "-", ".5", "5.", "1,5", "1e3", "+1", " 1", "1 ", "0x10",
                                "1.0000001", "1000000000000", "1.2.3"}) {
    EXPECT_FALSE(ExactDecimal::Parse(text).has_value()) << text;
  }
}

TEST(ExactDecimal, SumsAreExact) {
  // Text takes the separator as an argument, so the same sum 0.65 + 0.8 is written "1.45" or
  // "1,45".
  EXPECT_EQ((Value("0.65") + Value("0.8")).Text("."), "1.45");
  EXPECT_EQ((Value("0.65") + Value("0.8")).Text(","), "1,45");
  EXPECT_EQ((Value("0.1") + Value("0.2")).Text("."), "0.3");  // 0.30000000000000004 in doubles
  EXPECT_EQ((Value("3") - Value("2")).Text("."), "1");
  EXPECT_EQ((Value("0.65") - Value("0.65")).Text("."), "0");
  // A result below zero keeps its minus: 1 - 1.5 is written "-0.5".
  EXPECT_EQ((Value("1") - Value("1.5")).Text("."), "-0.5");
}

TEST(ExactDecimal, ShortestText) {
  const struct {
    std::string_view text;
    std::string_view separator;
    std::string_view written;
  } cases[] = {
      {"3.0", ".", "3"},
      {"-0", ".", "0"},
      {"2.50", ",", "2,5"},
      {"0.05", ".", "0.05"},
      {"1.000001", "·", "1·000001"},
      {"-12.25", ",", "-12,25"},
      {"000012", ".", "12"},
  };
  // Text drops trailing fraction zeros, and drops the separator when no fraction digit is left
  // ("2.50" gives "2,5" and "3.0" gives "3"). It also drops leading integer zeros and writes minus
  // zero as "0". The separator may be several bytes, such as "·".
  for (const auto& c : cases) {
    EXPECT_EQ(Value(c.text).Text(c.separator), c.written) << c.text;
  }
}

TEST(ExactDecimal, WholeAndOrder) {
  EXPECT_TRUE(Value("3.0").IsWhole());
  EXPECT_TRUE(Value("-2").IsWhole());
  EXPECT_FALSE(Value("0.5").IsWhole());
  EXPECT_LT(Value("0.65"), Value("0.8"));
  EXPECT_LT(Value("-1"), Value("0"));
  // Equality compares values, not texts, so "2.50" equals "2.5".
  EXPECT_EQ(Value("2.50"), Value("2.5"));
}

}  // namespace
}  // namespace dotacalc::heroes

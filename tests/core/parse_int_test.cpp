// SPDX-License-Identifier: MIT
// ParseInt: the accepted forms, the range, and what fails.
#include <gtest/gtest.h>

#include <limits>

#include "core/failures.h"
#include "core/parse_int.h"

namespace dotacalc {
namespace {

struct Accepted {
  const char* text;
  int32_t value;
};

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(ParseInt, AcceptsDecimalAndHexadecimalForms) {
  const Accepted cases[] = {
      {"12", 12},
      {" 12", 12},
      {"   -3", -3},
      {"+7", 7},
      {"007", 7},
      {"-0", 0},
      {"$1F", 31},
      {"0x1F", 31},
      {"0X1f", 31},
      {"x1f", 31},
      {"X1F", 31},
      {"-$10", -16},
      {"$FFFFFFFF", -1},
      {"$80000000", kMin},
      {"-$80000000", kMin},
      {"-$FFFFFFFF", 1},
      {"$000000001", 1},
      {"2147483647", 2147483647},
      {"-2147483648", kMin},
      {"0000000000002147483647", 2147483647},
      {"0", 0},
  };
  for (const Accepted& c : cases) {
    EXPECT_EQ(ParseInt(c.text), c.value) << "'" << c.text << "'";
  }
}

TEST(ParseInt, RejectsEverythingElse) {
  const char* const cases[] = {
      "",     "   ", "12 ",        "\t12",       "$",           "0x",
      "-",    "+",   "$100000000", "2147483648", "-2147483649", "99999999999999999999999",
      "1.0",  "1e3", "1,000",      "- 5",        "+-5",         "--5",
      "0x1G", "$ 1", "12a",        "１２",
  };
  for (const char* text : cases) {
    EXPECT_THROW(ParseInt(text), ConversionError) << "'" << text << "'";
  }
}

TEST(ParseInt, FailureMessageQuotesTheText) {
  try {
    ParseInt("abc");
    FAIL();
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'abc' is not an integer");
  }
}

// A huge box must not cost a message of its own size each time it fails;
// the cut falls before a UTF-8 sequence, never inside one.
TEST(ParseInt, FailureMessageQuotesALongTextByItsStartAndLength) {
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {std::string(10'000'000, '7'),
       "'" + std::string(40, '7') + "...' (10000000 bytes) is outside the 32-bit integer range"},
      {std::string(39, 'a') + "力" + std::string(300, 'a'),
       "'" + std::string(39, 'a') + "...' (342 bytes) is not an integer"},
      // Bytes that are no UTF-8 at all: the cut still stays inside the text.
      {std::string(300, '\x80'),
       "'" + std::string(37, '\x80') + "...' (300 bytes) is not an integer"},
  };
  for (const Case& c : cases) {
    try {
      ParseInt(c.text);
      FAIL();
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.what(), c.message);
      EXPECT_EQ(e.problem(), c.message.substr(c.message.find(") ") + 2));
    }
  }
}

}  // namespace
}  // namespace dotacalc

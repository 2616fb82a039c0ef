// SPDX-License-Identifier: MIT
// ParseFloat: the accepted form, the exponent limits, the separator.
#include <gtest/gtest.h>

#include "core/decimal_separator.h"
#include "core/failures.h"
#include "core/parse_float.h"
#include "core/power_of_ten.h"
#include "extended_values.h"

namespace dotacalc {
namespace {

struct Accepted {
  const char* text;
  Extended value;
};

TEST(ParseFloat, AcceptsTheRealForm) {
  const Accepted cases[] = {
      {"12", Nearest("12")},
      {" 12", Nearest("12")},
      {"12 ", Nearest("12")},
      {" 12 ", Nearest("12")},
      {"+3", Nearest("3")},
      {"-2.5", Nearest("-2.5")},
      {"1e3", Nearest("1000")},
      {"1E3", Nearest("1000")},
      {"1e+3", Nearest("1000")},
      {"1e-3", Nearest("0.001")},
      {".5", Nearest("0.5")},
      {"5.", Nearest("5")},
      {".", Nearest("0")},
      {".e3", Nearest("0")},
      {"1e", Nearest("1")},
      {"1e+", Nearest("1")},
      {"1e-", Nearest("1")},
      {"0.15", Nearest("0.15")},
      {"1.50", Nearest("1.5")},
      {"1e-4999", Nearest("0")},
      {"12345678901234567890", Nearest("12345678901234567890.0")},
      {"2.5e-0003", Nearest("0.0025")},
      // Past 19 digits each product and each sum is rounded to extended on
      // its own: 9977671067064477538 x 10 rounds to ...775376, + 1 back to
      // ...775376; x 10 is ...7753760, rounded ...7753728, and + 2 rounds
      // back to ...7753728. Rounded once, the digits would give ...7753792,
      // with each step's product and sum rounded together ...7753856, and
      // with the sums kept exact ...7753792.
      {"997767106706447753812", Nearest("997767106706447753728")},
  };
  for (const Accepted& c : cases) {
    EXPECT_EQ(ParseFloat(c.text, "."), c.value) << "'" << c.text << "'";
  }
}

TEST(ParseFloat, RejectsMalformedTextsAndOverflow) {
  const char* const cases[] = {
      "",    "   ", "-",   "+",    "e3",      "1 e3",   "1e 3",   "1.5.2",    "- 1",   "+-1", "$1F",
      "1,5", "\t1", "1\t", "0x10", "1e05000", "1e5000", "1e4933", "1.2e4932", "1e1e1", "inf", "nan",
  };
  for (const char* text : cases) {
    EXPECT_THROW(ParseFloat(text, "."), ConversionError) << "'" << text << "'";
  }
}

TEST(ParseFloat, LargeExponentsScaleInSteps) {
  // Leading zeros count as digits of the exponent until it reaches 500.
  EXPECT_EQ(ParseFloat("1e0500", "."), ScaleByPowerOfTen(Extended(1), 500));
  EXPECT_EQ(ParseFloat("1e4932", "."), ScaleByPowerOfTen(Extended(1), 4932));
  EXPECT_EQ(ParseFloat("25e-4000", "."), ScaleByPowerOfTen(Extended(25), -4000));
}

TEST(ParseFloat, ZeroKeepsItsSignAndTinyValuesUnderflowQuietly) {
  EXPECT_TRUE(SignBit(ParseFloat("-0", ".")));
  EXPECT_TRUE(SignBit(ParseFloat("-1e-4999", ".")));
  const Extended tiny = ParseFloat("1e-4940", ".");
  EXPECT_GT(tiny, Extended());
  EXPECT_LT(tiny, Extended::SmallestNormal());
}

TEST(ParseFloat, TheNearestExtendedValueForShortMantissas) {
  // 0.15 as an extended lies just above 0.15; as a double just below.
  EXPECT_GT(ParseFloat("0.15", "."), Extended(0.15));
  EXPECT_EQ(ParseFloat("0.000001", "."), Nearest("0.000001"));
  EXPECT_EQ(ParseFloat("1234567890123456789e-27", "."), Nearest("1234567890123456789e-27"));
  EXPECT_EQ(ParseFloat("9.999999999999999999e27", "."), Nearest("9.999999999999999999e27"));
}

TEST(ParseFloat, LongMantissasRoundAtEachStepAndMayOverflow) {
  const std::string manyDigits(6000, '9');
  EXPECT_THROW(ParseFloat(manyDigits, "."), ConversionError);
  EXPECT_EQ(ParseFloat("0." + std::string(6000, '0') + "1", "."), Extended());
  // Digits that overflow on their own fail even where the scale would
  // bring them back into range: the text is not read as 0.
  EXPECT_THROW(ParseFloat("1." + std::string(5120, '0'), "."), ConversionError);
  EXPECT_THROW(ParseFloat(std::string(5000, '9') + "e-4999", "."), ConversionError);
}

TEST(ParseFloat, ReadsTheSeparatorItIsGiven) {
  EXPECT_EQ(ParseFloat("1,5", ","), Nearest("1.5"));
  EXPECT_EQ(ParseFloat(",25e1", ","), Nearest("2.5"));
  for (const char* text : {"1.5", "2.5", "1.4", "2.6", "1.50"}) {
    EXPECT_THROW(ParseFloat(text, ","), ConversionError) << "'" << text << "'";
  }
  EXPECT_EQ(ParseFloat("1·5", "·"), Nearest("1.5"));
  EXPECT_THROW(ParseFloat("1,5", "·"), ConversionError);
}

}  // namespace
}  // namespace dotacalc

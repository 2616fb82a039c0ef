// SPDX-License-Identifier: MIT
// ParseFloat: the accepted form, the exponent limits, the separator.
#include <gtest/gtest.h>

#include <cmath>

#include "core/decimal_separator.h"
#include "core/failures.h"
#include "core/parse_float.h"
#include "core/power_of_ten.h"

namespace dotacalc {
namespace {

struct Accepted {
  const char* text;
  Extended value;
};

class ParseFloatTest : public testing::Test {
 protected:
  void TearDown() override { SetDecimalSeparator("."); }
};

TEST_F(ParseFloatTest, AcceptsTheRealForm) {
  const Accepted cases[] = {
      {"12", 12}, {" 12", 12}, {"12 ", 12}, {" 12 ", 12}, {"+3", 3}, {"-2.5", -2.5L},
      {"1e3", 1000}, {"1E3", 1000}, {"1e+3", 1000}, {"1e-3", 0.001L}, {".5", 0.5L},
      {"5.", 5}, {".", 0}, {".e3", 0}, {"1e", 1}, {"1e+", 1}, {"1e-", 1}, {"0.15", 0.15L},
      {"1.50", 1.5L}, {"1e-4999", 0},
      {"12345678901234567890", 12345678901234567890.0L}, {"2.5e-0003", 0.0025L},
  };
  for (const Accepted& c : cases) {
    EXPECT_EQ(ParseFloat(c.text), c.value) << "'" << c.text << "'";
  }
}

TEST_F(ParseFloatTest, RejectsMalformedTextsAndOverflow) {
  const char* const cases[] = {
      "", "   ", "-", "+", "e3", "1 e3", "1e 3", "1.5.2", "- 1", "+-1", "$1F", "1,5",
      "\t1", "1\t", "0x10", "1e05000", "1e5000", "1e4933", "1.2e4932", "1e1e1", "inf", "nan",
  };
  for (const char* text : cases) {
    EXPECT_THROW(ParseFloat(text), ConversionError) << "'" << text << "'";
  }
}

TEST_F(ParseFloatTest, LargeExponentsScaleInSteps) {
  // Leading zeros count as digits of the exponent until it reaches 500.
  EXPECT_EQ(ParseFloat("1e0500"), ScaleByPowerOfTen(1, 500));
  EXPECT_EQ(ParseFloat("1e4932"), ScaleByPowerOfTen(1, 4932));
  EXPECT_EQ(ParseFloat("25e-4000"), ScaleByPowerOfTen(25, -4000));
}

TEST_F(ParseFloatTest, ZeroKeepsItsSignAndTinyValuesUnderflowQuietly) {
  EXPECT_TRUE(std::signbit(ParseFloat("-0")));
  EXPECT_TRUE(std::signbit(ParseFloat("-1e-4999")));
  const Extended tiny = ParseFloat("1e-4940");
  EXPECT_GT(tiny, 0.0L);
  EXPECT_LT(tiny, std::numeric_limits<Extended>::min());
}

TEST_F(ParseFloatTest, TheNearestExtendedValueForShortMantissas) {
  // 0.15 as an extended lies just above 0.15; as a double just below.
  EXPECT_GT(ParseFloat("0.15"), static_cast<Extended>(0.15));
  EXPECT_EQ(ParseFloat("0.000001"), 0.000001L);
  EXPECT_EQ(ParseFloat("1234567890123456789e-27"), 1234567890123456789e-27L);
  EXPECT_EQ(ParseFloat("9.999999999999999999e27"), 9.999999999999999999e27L);
}

TEST_F(ParseFloatTest, LongMantissasRoundAtEachStepAndMayOverflow) {
  const std::string manyDigits(6000, '9');
  EXPECT_THROW(ParseFloat(manyDigits), ConversionError);
  EXPECT_EQ(ParseFloat("0." + std::string(6000, '0') + "1"), 0.0L);
  // Digits that overflow on their own fail even where the scale would
  // bring them back into range: the text is not read as 0.
  EXPECT_THROW(ParseFloat("1." + std::string(5120, '0')), ConversionError);
  EXPECT_THROW(ParseFloat(std::string(5000, '9') + "e-4999"), ConversionError);
}

TEST_F(ParseFloatTest, ReadsTheCurrentSeparator) {
  SetDecimalSeparator(",");
  EXPECT_EQ(ParseFloat("1,5"), 1.5L);
  EXPECT_EQ(ParseFloat(",25e1"), 2.5L);
  for (const char* text : {"1.5", "2.5", "1.4", "2.6", "1.50"}) {
    EXPECT_THROW(ParseFloat(text), ConversionError) << "'" << text << "'";
  }
  SetDecimalSeparator("·");
  EXPECT_EQ(ParseFloat("1·5"), 1.5L);
}

}  // namespace
}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// GeneralFloatText and FixedFloatText: the digits, the forms, the rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/decimal_separator.h"
#include "core/float_text.h"

namespace dotacalc {
namespace {

struct Rendered {
  Extended value;
  const char* text;
};

class FloatTextTest : public testing::Test {
 protected:
  void TearDown() override { SetDecimalSeparator("."); }
};

const Extended kInf = std::numeric_limits<Extended>::infinity();

TEST_F(FloatTextTest, GeneralFormShowsFifteenSignificantDigits) {
  const Rendered cases[] = {
      {2.5L, "2.5"}, {100, "100"}, {-1.5L, "-1.5"}, {0, "0"}, {-0.0L, "0"},
      {1.0L / 3, "0.333333333333333"}, {2.0L / 3, "0.666666666666667"},
      {0.1, "0.1"}, {0.1 + 0.2, "0.3"},
      {999999999999999.0L, "999999999999999"}, {999999999999999.5L, "1E15"},
      {1e15L, "1E15"}, {1e16L, "1E16"}, {1.5e20L, "1.5E20"},
      {1234567890123445.0L, "1.23456789012345E15"},
      {0.0001L, "0.0001"}, {0.000123L, "0.000123"}, {0.00009999L, "9.999E-5"},
      {0.00001L, "1E-5"}, {0.000001L, "1E-6"}, {-2.5e-300L, "-2.5E-300"},
      {1.38, "1.38"}, {4.9L, "4.9"}, {42301962.94L, "42301962.94"},
      {kInf, "INF"}, {-kInf, "-INF"}, {std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
      {std::numeric_limits<Extended>::denorm_min(), "0"},
  };
  for (const Rendered& c : cases) {
    EXPECT_EQ(GeneralFloatText(c.value), c.text) << static_cast<double>(c.value);
  }
}

TEST_F(FloatTextTest, GeneralFormOfTinyValuesMayStartWithZero) {
  // For some tiny magnitudes the decimal exponent is estimated one too
  // high and the 18 digits begin with 0; the text keeps that 0.
  const std::string text = GeneralFloatText(0.999e-205L);
  EXPECT_EQ(text, "0.999E-205");
}

struct Fixed {
  Extended value;
  int decimals;
  const char* text;
};

TEST_F(FloatTextTest, FixedFormRoundsTwiceHalfAwayFromZero) {
  const Fixed cases[] = {
      {2.25L, 1, "2.3"}, {0.25L, 1, "0.3"}, {0.125L, 2, "0.13"}, {-0.125L, 2, "-0.13"},
      {0.15L, 1, "0.2"}, {static_cast<double>(0.15), 1, "0.1"},
      {1.005L, 2, "1.01"}, {static_cast<double>(1.005), 2, "1.00"},
      {2.675L, 2, "2.68"}, {static_cast<double>(2.675), 2, "2.67"},
      {5, 1, "5.0"}, {5, 2, "5.00"}, {0, 1, "0.0"}, {-0.0L, 2, "0.00"},
      {-0.04L, 1, "0.0"}, {-0.05L, 1, "-0.1"}, {-0.001L, 2, "0.00"}, {0.005L, 2, "0.01"},
      {99.95L, 1, "100.0"},
      {1234567890123456.789L, 1, "1234567890123456.8"},
      {1234567890123456.789L, 2, "1234567890123456.79"},
      {12345678901234567.89L, 1, "12345678901234567.9"},
      {12345678901234567.89L, 2, "12345678901234567.90"},
      {999999999999999999.0L, 1, "999999999999999999.0"},
      {1e18L, 1, "1E18"}, {1e18L, 2, "1E18"}, {1.5e20L, 1, "1.5E20"}, {1.8e310L, 2, "1.8E310"},
      {-1.5e20L, 1, "-1.5E20"}, {kInf, 1, "INF"}, {-kInf, 2, "-INF"},
  };
  for (const Fixed& c : cases) {
    EXPECT_EQ(FixedFloatText(c.value, c.decimals, 2), c.text)
        << static_cast<double>(c.value) << " with " << c.decimals;
  }
}

TEST_F(FloatTextTest, FixedFormPadsOnlyBelowTheMinimumWidth) {
  EXPECT_EQ(FixedFloatText(5, 1, 6), "   5.0");
  EXPECT_EQ(FixedFloatText(-5, 1, 2), "-5.0");
  EXPECT_EQ(FixedFloatText(std::numeric_limits<Extended>::quiet_NaN(), 1, 4), " NAN");
}

TEST_F(FloatTextTest, BothFormsUseTheCurrentSeparator) {
  SetDecimalSeparator(",");
  EXPECT_EQ(GeneralFloatText(2.5L), "2,5");
  EXPECT_EQ(GeneralFloatText(1.5e20L), "1,5E20");
  EXPECT_EQ(FixedFloatText(2.25L, 1, 2), "2,3");
}

}  // namespace
}  // namespace dotacalc

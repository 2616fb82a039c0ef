// SPDX-License-Identifier: MIT
// GeneralFloatText and FixedFloatText: the digits, the forms, the rounding.
#include <gtest/gtest.h>

#include "core/decimal_separator.h"
#include "core/float_text.h"
#include "core/line_buffer.h"
#include "extended_values.h"

namespace dotacalc {
namespace {

struct Rendered {
  Extended value;
  const char* text;
};

const Extended kInf = Extended::Infinity();
const Extended kNaN = Extended::QuietNaN();
const Extended kOne(1);

TEST(FloatText, GeneralFormShowsFifteenSignificantDigits) {
  const Rendered cases[] = {
      {Nearest("2.5"), "2.5"},
      {Extended(100), "100"},
      {Nearest("-1.5"), "-1.5"},
      {Extended(), "0"},
      {Nearest("-0.0"), "0"},
      {kOne / Extended(3), "0.333333333333333"},
      {Extended(2) / Extended(3), "0.666666666666667"},
      {Extended(0.1), "0.1"},
      {Extended(0.1 + 0.2), "0.3"},
      {Nearest("999999999999999.0"), "999999999999999"},
      {Nearest("999999999999999.5"), "1E15"},
      {Nearest("1e15"), "1E15"},
      {Nearest("1e16"), "1E16"},
      {Nearest("1.5e20"), "1.5E20"},
      {Nearest("1234567890123445.0"), "1.23456789012345E15"},
      {Nearest("0.0001"), "0.0001"},
      {Nearest("0.000123"), "0.000123"},
      {Nearest("0.00009999"), "9.999E-5"},
      {Nearest("0.00001"), "1E-5"},
      {Nearest("0.000001"), "1E-6"},
      {Nearest("-2.5e-300"), "-2.5E-300"},
      {Extended(1.38), "1.38"},
      {Nearest("4.9"), "4.9"},
      {Nearest("42301962.94"), "42301962.94"},
      {kInf, "INF"},
      {-kInf, "-INF"},
      {kNaN, "NAN"},
      {Extended::SmallestSubnormal(), "0"},
  };
  for (const Rendered& c : cases) {
    EXPECT_EQ(GeneralFloatText(c.value, "."), c.text) << c.value;
  }
}

TEST(FloatText, GeneralFormOfTinyValuesMayStartWithZero) {
  // For some tiny magnitudes the decimal exponent is estimated one too
  // high and the 18 digits begin with 0; the text keeps that 0.
  const std::string text = GeneralFloatText(Nearest("0.999e-205"), ".");
  EXPECT_EQ(text, "0.999E-205");
}

struct Fixed {
  Extended value;
  int decimals;
  const char* text;
};

TEST(FloatText, FixedFormRoundsTwiceHalfAwayFromZero) {
  const Fixed cases[] = {
      {Nearest("2.25"), 1, "2.3"},
      {Nearest("0.25"), 1, "0.3"},
      {Nearest("0.125"), 2, "0.13"},
      {Nearest("-0.125"), 2, "-0.13"},
      {Nearest("0.15"), 1, "0.2"},
      {Extended(0.15), 1, "0.1"},
      {Nearest("1.005"), 2, "1.01"},
      {Extended(1.005), 2, "1.00"},
      {Nearest("2.675"), 2, "2.68"},
      {Extended(2.675), 2, "2.67"},
      {Extended(5), 1, "5.0"},
      {Extended(5), 2, "5.00"},
      {Extended(), 1, "0.0"},
      {Nearest("-0.0"), 2, "0.00"},
      {Nearest("-0.04"), 1, "0.0"},
      {Nearest("-0.05"), 1, "-0.1"},
      {Nearest("-0.001"), 2, "0.00"},
      {Nearest("0.005"), 2, "0.01"},
      {Nearest("99.95"), 1, "100.0"},
      {Nearest("1234567890123456.789"), 1, "1234567890123456.8"},
      {Nearest("1234567890123456.789"), 2, "1234567890123456.79"},
      {Nearest("12345678901234567.89"), 1, "12345678901234567.9"},
      {Nearest("12345678901234567.89"), 2, "12345678901234567.90"},
      {Nearest("999999999999999999.0"), 1, "999999999999999999.0"},
      {Nearest("1e18"), 1, "1E18"},
      {Nearest("1e18"), 2, "1E18"},
      {Nearest("1.5e20"), 1, "1.5E20"},
      {Nearest("1.8e310"), 2, "1.8E310"},
      {Nearest("-1.5e20"), 1, "-1.5E20"},
      {kInf, 1, "INF"},
      {-kInf, 2, "-INF"},
      // The 18 digits round ties to even. 600000000000000000.5 needs no
      // scaling and its tie goes down to ...000, not up to ...001.
      {Nearest("600000000000000000.5"), 1, "600000000000000000.0"},
      // 100000000000000000.5 scaled by 10 is 1000000000000000005, one digit
      // too many; divided by 10 it is the tie 100000000000000000.5 again,
      // which goes down to ...000.
      {Nearest("100000000000000000.5"), 1, "100000000000000000.0"},
      // 10000000000000000.25 scaled by 100 has 19 digits; a tenth of it is
      // 100000000000000002.5, which goes down to ...002: the exact value
      // would show .3.
      {Nearest("10000000000000000.25"), 1, "10000000000000000.2"},
  };
  for (const Fixed& c : cases) {
    EXPECT_EQ(FixedFloatText(c.value, c.decimals, 2, "."), c.text)
        << c.value << " with " << c.decimals;
  }
}

TEST(FloatText, FixedFormPadsOnlyBelowTheMinimumWidth) {
  EXPECT_EQ(FixedFloatText(Extended(5), 1, 6, "."), "   5.0");
  EXPECT_EQ(FixedFloatText(Extended(-5), 1, 2, "."), "-5.0");
  EXPECT_EQ(FixedFloatText(kNaN, 1, 4, "."), " NAN");
}

TEST(FloatText, BothFormsUseTheSeparatorTheyAreGiven) {
  EXPECT_EQ(GeneralFloatText(Nearest("2.5"), ","), "2,5");
  EXPECT_EQ(GeneralFloatText(Nearest("1.5e20"), ","), "1,5E20");
  EXPECT_EQ(FixedFloatText(Nearest("2.25"), 1, 2, ","), "2,3");
  EXPECT_EQ(FixedFloatText(Nearest("2.25"), 1, 2, "·"), "2·3");
}

// A report line's buffer gets the same text and separator offset as a
// std::string, the padding moving what was there; a text longer than the
// buffer throws rather than being cut.
TEST(FloatText, ALineBufferTakesTheSameTextsAndRefusesOneTooLong) {
  LineBuffer line;
  line.append("护甲:");
  std::string text = "护甲:";
  EXPECT_EQ(AppendFixedFloatText(line, Nearest("-2.25"), 1, 8, "·"),
            AppendFixedFloatText(text, Nearest("-2.25"), 1, 8, "·"));
  EXPECT_EQ(AppendGeneralFloatText(line, Nearest("1.5e20"), ","),
            AppendGeneralFloatText(text, Nearest("1.5e20"), ","));
  EXPECT_EQ(line.view(), text);
  EXPECT_EQ(text, "护甲:   -2·31,5E20");  // the width counts bytes

  LineBuffer full;
  EXPECT_THROW(AppendFixedFloatText(full, kOne, 1, LineBuffer::kCapacity + 1, "."),
               std::length_error);
  EXPECT_THROW(AppendFixedFloatText(full, kOne, LineBuffer::kCapacity, 2, "."), std::length_error);
}

}  // namespace
}  // namespace dotacalc

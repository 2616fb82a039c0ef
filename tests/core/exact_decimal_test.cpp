// SPDX-License-Identifier: MIT
// ExactDecimalText against exact arithmetic: the 21 digits and the decimal
// exponent MPFR gives for the same binary value, over the whole range of
// the format, and the written form of the edge cases.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "core/exact_decimal.h"
#include "exact_decimal_check.h"
#include "extended_values.h"

namespace dotacalc {
namespace {

// Compares ExactDecimalText(x) of a finite nonzero x with MPFR's 21 digits,
// and checks the form its exponent calls for.
void ExpectDigitsOfMpfr(Extended x) {
  const std::string text = ExactDecimalText(x);
  const DecimalParts parts = ParseExactDecimal(text);
  const DecimalParts expected = MpfrDecimalParts(x);
  SCOPED_TRACE(text);
  EXPECT_EQ(parts.negative, expected.negative);
  EXPECT_EQ(parts.digits, expected.digits);
  EXPECT_EQ(parts.exponent, expected.exponent);
  EXPECT_EQ(parts.exponentForm, parts.exponent < -4 || parts.exponent > 20);
}

Extended FromFields(uint64_t significand, uint16_t signExponent) {
  return Extended::FromBits({significand, signExponent});
}

TEST(ExactDecimalText, WritesTheEdgeCases) {
  const struct {
    const char* what;
    Extended x;
    const char* text;
  } cases[] = {
      {"24 - 2^-51", Extended(24.0) - Extended(std::ldexp(1.0, -51)), "23.9999999999999995559"},
      {"the double nearest 2.22", Extended(2.22), "2.22000000000000019540"},
      {"the double nearest 1.4", Extended(1.4), "1.39999999999999991118"},
      {"the extended nearest 0.14", Nearest("0.14"), "0.140000000000000000001"},
      {"zero", Extended(), "0.00000000000000000000"},
      {"minus zero", -Extended(), "-0.00000000000000000000"},
      {"an exact integer", Extended(int32_t{23}), "23.0000000000000000000"},
      {"a negative integer", Extended(int32_t{-5}), "-5.00000000000000000000"},
      {"a negative fraction", -Extended(0.75), "-0.750000000000000000000"},
      {"10^20, all digits whole", Nearest("1e20"), "100000000000000000000"},
      {"1.5 x 10^19, a point and one digit", Nearest("15000000000000000000"),
       "15000000000000000000.0"},
      {"10^21, the first exponent", Nearest("1e21"), "1.00000000000000000000E21"},
      {"2^-12, plain", Extended(std::ldexp(1.0, -12)), "0.000244140625000000000000"},
      {"2^-14, with an exponent", Extended(std::ldexp(1.0, -14)), "6.10351562500000000000E-5"},
      {"the largest finite value", Extended::Largest(), "1.18973149535723176502E4932"},
      {"the smallest normal value", Extended::SmallestNormal(), "3.36210314311209350626E-4932"},
      {"the smallest subnormal", Extended::SmallestSubnormal(), "3.64519953188247460253E-4951"},
      {"a negative subnormal", -Extended::SmallestSubnormal(), "-3.64519953188247460253E-4951"},
      {"1 + 2^-21 ties down to the even digit", FromFields(0x8000040000000000, 0x3FFF),
       "1.00000047683715820312"},
      {"1 + 3 x 2^-21 ties up to the even digit", FromFields(0x80000C0000000000, 0x3FFF),
       "1.00000143051147460938"},
      // The extended value just below 10^123, 9.1e-23 of it below: its 21
      // digits round up to the next power of ten.
      {"a rounding that carries into a new digit", FromFields(0xC1A12D2FC3978937, 0x3FFF + 408),
       "1.00000000000000000000E123"},
      {"infinity", Extended::Infinity(), "INF"},
      {"minus infinity", -Extended::Infinity(), "-INF"},
      {"a NaN", Extended::QuietNaN(), "NAN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExactDecimalText(c.x), c.text) << c.what;
  }
}

TEST(ExactDecimalText, AppendsToTheTextItIsGiven) {
  std::string out = "x=";
  AppendExactDecimalText(out, Extended(int32_t{1}));
  EXPECT_EQ(out, "x=1.00000000000000000000");
}

// The edge values once more, and values of every binary exponent of the
// format, normal and subnormal, with random significands.
TEST(ExactDecimalText, GivesMpfrsDigitsOverTheWholeRange) {
  for (const Extended x :
       {Extended::Largest(), -Extended::Largest(), Extended::SmallestNormal(),
        Extended::SmallestSubnormal(), FromFields(0x7FFFFFFFFFFFFFFF, 0),  // largest subnormal
        FromFields(0x8000000000000000, 0x3FFF + 69),                       // 2^69, 21 digits
        FromFields(0xFFFFFFFFFFFFFFFF, 0x3FFF + 63), Extended(2.22), Nearest("0.0001"),
        Nearest("1e-5"), Nearest("15000000000000000000"), Nearest("999999999999999999999.5"),
        FromFields(0xC1A12D2FC3978937, 0x3FFF + 408)}) {
    ExpectDigitsOfMpfr(x);
  }
  std::mt19937_64 random(20240521);
  std::uniform_int_distribution<int> anyExponent(0, 0x7FFE);
  std::uniform_int_distribution<int> nearOne(0x3FFF - 80, 0x3FFF + 80);
  for (int i = 0; i < 2000; ++i) {
    const int biased = i % 2 == 0 ? anyExponent(random) : nearOne(random);
    uint64_t significand = random();
    if (biased != 0) significand |= soft::kLeadingBit;
    if (significand == 0) continue;
    const uint16_t sign = (random() & 1) != 0 ? soft::kSignBit : 0;
    ExpectDigitsOfMpfr(FromFields(significand, static_cast<uint16_t>(biased | sign)));
  }
}

// Doubles are shown through the same writer: every double widens exactly.
TEST(ExactDecimalText, GivesMpfrsDigitsForDoubles) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 1000; ++i) {
    uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value) || value == 0) continue;
    ExpectDigitsOfMpfr(Extended(value));
  }
  for (const double value : {0.1, 1.4, 2.5, 4.9e-324, 1.7976931348623157e308, 1e-300}) {
    ExpectDigitsOfMpfr(Extended(value));
  }
}

}  // namespace
}  // namespace dotacalc

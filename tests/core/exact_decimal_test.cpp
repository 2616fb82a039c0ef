// SPDX-License-Identifier: MIT
// The exact decimals: what ExactDecimal reads, its sums, differences, order
// and texts (the bonus sums and a comparison's differences); and
// ExactDecimalText against exact arithmetic: the 21 digits and the decimal
// exponent MPFR gives for the same binary value, over the whole range of
// the format, and the written form of the edge cases.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "core/exact_decimal.h"
#include "exact_decimal_check.h"
#include "extended_values.h"

namespace dotacalc {
namespace {

// Compares ExactDecimalText(x) of a finite nonzero x with MPFR's 21 digits,
// and checks the form its exponent calls for.
void ExpectDigitsOfMpfr(Extended x) {
  // Parsing the text back splits sign, digits and exponent so that each is compared with MPFR's on
  // its own, and the trace names the text when any of them differs.
  const std::string text = ExactDecimalText(x);
  const DecimalParts parts = ParseExactDecimal(text);
  const DecimalParts expected = MpfrDecimalParts(x);
  SCOPED_TRACE(text);
  EXPECT_EQ(parts.negative, expected.negative);
  EXPECT_EQ(parts.digits, expected.digits);
  EXPECT_EQ(parts.exponent, expected.exponent);
  // The writer takes an exponent only when the first digit's exponent is below -4 or above 20:
  // 2^-12 (E -4) and 10^20 (E 20) are plain, while 2^-14 (E -5) and 10^21 are not.
  EXPECT_EQ(parts.exponentForm, parts.exponent < -4 || parts.exponent > 20);
}

// Builds a value straight from its 64-bit significand and its 16-bit word of sign and biased
// exponent, so that tests can reach subnormals, exact ties and chosen bit patterns.
Extended FromFields(uint64_t significand, uint16_t signExponent) {
  return Extended::FromBits({significand, signExponent});
}

// The value of a game data number text, which must read.
ExactDecimal Value(std::string_view text) { return ExactDecimal::Parse(text).value(); }

// The value of a printed number text, which must read.
ExactDecimal Printed(std::string_view text) { return ExactDecimal::ParsePrinted(text).value(); }

// Parse takes an optional minus, at least one digit, and after a point at least one more; the
// cases show at most twelve whole digits and six fraction digits, leading zeros allowed, and no
// exponent, plus sign, spaces or comma.
TEST(ExactDecimal, ReadsTheGameDataNumbersOnly) {
  for (std::string_view text :
       {"0", "-0", "42", "0.65", "-1.5", "3.0", "000012", "1.000001", "999999999999"}) {
    EXPECT_TRUE(ExactDecimal::Parse(text).has_value()) << text;
  }
  for (std::string_view text : {"", "-", ".5", "5.", "1,5", "1e3", "1E3", "+1", " 1", "1 ", "0x10",
                                "1.0000001", "1000000000000", "1.2.3", "--1", "-.5"}) {
    EXPECT_FALSE(ExactDecimal::Parse(text).has_value()) << text;
  }
}

// ParsePrinted also takes an exponent in either letter case with an optional sign, and thirteen
// whole digits; it refuses INF, NAN, a trailing point, an empty exponent, trailing text, a leading
// point and an exponent too large to hold.
TEST(ExactDecimal, ReadsPrintedNumbersWithTheirExponents) {
  const struct {
    std::string_view text;
    std::optional<std::string_view> written;  // Text(".") of what reads
  } cases[] = {
      {"1.38", "1.38"},
      {"-37", "-37"},
      {"25.0", "25"},
      {"1E3", "1000"},
      {"1e+3", "1000"},
      {"2.5E-3", "0.0025"},
      {"1000000000000", "1000000000000"},
      {"INF", {}},
      {"NAN", {}},
      {"", {}},
      {"1.", {}},
      {"1E", {}},
      {"1E+", {}},
      {"1E999999", {}},
      {"1E3x", {}},
      {".5", {}},
      {"1,5", {}},
  };
  for (const auto& c : cases) {
    const std::optional<ExactDecimal> value = ExactDecimal::ParsePrinted(c.text);
    ASSERT_EQ(value.has_value(), c.written.has_value()) << c.text;
    // Text(".") writes the shortest form, so "25.0" comes back as "25", "1E3" as "1000" and
    // "2.5E-3" as "0.0025".
    if (value) EXPECT_EQ(value->Text("."), *c.written) << c.text;
  }
}

// Sums of bonuses as items and skills make them: what doubles would round
// stays exact.
TEST(ExactDecimal, SumsAreExact) {
  const struct {
    ExactDecimal value;
    std::string_view text;
  } cases[] = {
      {Value("0.65") + Value("0.8"), "1.45"},
      {Value("0.65") + Value("1.25"), "1.9"},
      {Value("0.1") + Value("0.2"), "0.3"},  // 0.30000000000000004 in doubles
      {Value("3") - Value("2"), "1"},
      {Value("0.65") - Value("0.65"), "0"},
      {Value("1") - Value("1.5"), "-0.5"},
      {Value("-0.25") + Value("-0.5"), "-0.75"},
      {Value("999999999999.999999") + Value("0.000001"), "1000000000000"},
      {Value("0") + Value("0.000001"), "0.000001"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.Text("."), c.text);
  // The separator only replaces the point when the text is written; the sum itself is unchanged.
  EXPECT_EQ((Value("0.65") + Value("0.8")).Text(","), "1,45");
}

// Products as resistance factors and stacks make them: exact, the sign of
// the two operands, zero without a sign.
TEST(ExactDecimal, ProductsAreExact) {
  const struct {
    ExactDecimal value;
    std::string_view text;
  } cases[] = {
      {Value("0.74") * Value("0.84"), "0.6216"},
      {Value("1.5") * Value("3"), "4.5"},
      {Value("1.5") * Value("-3"), "-4.5"},
      {Value("-0.2") * Value("-0.5"), "0.1"},
      {Value("0") * Value("-7"), "0"},
      {Value("999999999999") * Value("999999999999"), "999999999998000000000001"},
      {Value("0.000001") * Value("0.000001"), "0.000000000001"},
  };
  // The square of twelve nines has 24 digits and 10^-6 squared has twelve decimals, so a product
  // is not held to the digit limits Parse applies to its input.
  for (const auto& c : cases) EXPECT_EQ(c.value.Text("."), c.text);
}

// Text drops trailing fraction zeros and leading whole zeros, writes any minus zero as "0", and
// puts a multi-byte separator such as "·" where the point goes.
TEST(ExactDecimal, ShortestText) {
  const struct {
    std::string_view text;
    std::string_view separator;
    std::string_view written;
  } cases[] = {
      {"3.0", ".", "3"},         {"-0", ".", "0"},      {"-0.000", ".", "0"},
      {"2.50", ",", "2,5"},      {"0.05", ".", "0.05"}, {"1.000001", "·", "1·000001"},
      {"-12.25", ",", "-12,25"}, {"000012", ".", "12"}, {"500", ".", "500"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Value(c.text).Text(c.separator), c.written) << c.text;
  }
}

// IsWhole depends on the value, not on the written zeros: "10.00" is whole, "0.50" is not, and
// "1.5E1" reads as 15; equality ignores trailing zeros, the sign of zero and the exponent form,
// and a default-made value orders below 0.000001.
TEST(ExactDecimal, WholeAndOrder) {
  EXPECT_TRUE(Value("3.0").IsWhole());
  EXPECT_TRUE(Value("-2").IsWhole());
  EXPECT_TRUE(Value("0.00").IsWhole());
  EXPECT_TRUE(Value("10.00").IsWhole());
  EXPECT_FALSE(Value("0.5").IsWhole());
  EXPECT_FALSE(Value("0.50").IsWhole());
  EXPECT_FALSE(Value("10.01").IsWhole());
  EXPECT_TRUE(Printed("1.5E1").IsWhole());
  EXPECT_FALSE(Printed("15E-2").IsWhole());
  EXPECT_LT(Value("0.65"), Value("0.8"));
  EXPECT_LT(Value("-1"), Value("0"));
  EXPECT_LT(Value("-1"), Value("-0.5"));
  EXPECT_LT(Value("9"), Value("10"));
  EXPECT_EQ(Value("2.50"), Value("2.5"));
  EXPECT_EQ(Value("-0"), Value("0"));
  EXPECT_EQ(Printed("100"), Printed("1E2"));
  EXPECT_LT(ExactDecimal(), Value("0.000001"));
}

// A minuend and a subtrahend as printed texts, with the expected difference, or nullopt where a
// text does not read.
struct TDifferenceCase {
  const char* minuend;
  const char* subtrahend;
  std::optional<std::string> difference;
};

// A positive difference starts with "+", a negative one with "-", and an equal pair gives a bare
// "0"; the longer fraction of the two inputs is kept, as in "25.0" - "24" giving "+1.0", and
// nothing is rounded even at 10^300.
TEST(DecimalDifference, SubtractsPrintedNumbersExactly) {
  // 10^300 - 1 has 300 digits, which the expected text writes as "9." followed by 299 of these
  // nines.
  const std::string nines(300, '9');
  const TDifferenceCase cases[] = {
      {"1.00", "0.16", "+0.84"},
      {"285", "322", "-37"},
      {"1.38", "1.38", "0"},
      {"0.00", "0", "0"},
      {"25.0", "24", "+1.0"},
      {"-1.5", "2.25", "-3.75"},
      {"-1.5", "-2.25", "+0.75"},
      {"2.25", "-1.5", "+3.75"},
      {"0.1", "0.09", "+0.01"},
      {"1E300", "1E300", "0"},
      {"1E300", "-1E300", "+2E300"},
      {"1E300", "1", "+9." + nines.substr(1) + "E299"},
      {"1E15", "999999999999999", "+1"},
      {"0.999E-205", "0", "+9.99E-206"},
      {"100", "1E2", "0"},
      {"INF", "1", std::nullopt},
      {"", "1", std::nullopt},
      {"1.", "1", std::nullopt},
      {"1E", "1", std::nullopt},
      {"1E999999", "1", std::nullopt},
  };
  for (const TDifferenceCase& c : cases) {
    EXPECT_EQ(DecimalDifference(c.minuend, c.subtrahend), c.difference)
        << c.minuend << " - " << c.subtrahend;
  }
}

// The exact difference has 519 significant digits, 17, then 514 nines, then 001, and every one is
// written, with the exponent of its first digit.
TEST(DecimalDifference, KeepsEveryDigitOfFarApartMagnitudes) {
  // 18E309 - 999E-208 = 17, then 514 nines, then 001, times 10^-208.
  EXPECT_EQ(DecimalDifference("1.8E310", "0.999E-205"), "+1.7" + std::string(514, '9') + "001E310");
}

// 40 digits are still written plainly, 41 take an exponent.
TEST(DecimalDifference, WritesFortyDigitsPlainly) {
  // The limit counts places from the point: forty whole ones stay plain and forty-one take an
  // exponent; below one, a first digit in the 40th decimal place stays plain and one in the 41st
  // gives "+1E-41".
  const std::string forty(40, '1');
  EXPECT_EQ(DecimalDifference(forty, "0"), "+" + forty);
  EXPECT_EQ(DecimalDifference(forty + "1", "0"), "+1." + forty + "E40");
  EXPECT_EQ(DecimalDifference("0." + std::string(39, '0') + "1", "0"),
            "+0." + std::string(39, '0') + "1");
  EXPECT_EQ(DecimalDifference("0." + std::string(40, '0') + "1", "0"), "+1E-41");
}

// Each text has 21 significant digits, leading zeros not counted; a point is written whenever a
// digit falls after it, so 10^20 has none and 1.5 x 10^19 ends in ".0"; zero keeps its sign, and
// infinities and NaN are written as words.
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
  // The text is added after what out already holds rather than replacing it.
  AppendExactDecimalText(out, Extended(int32_t{1}));
  EXPECT_EQ(out, "x=1.00000000000000000000");
}

// The edge values once more, and values of every binary exponent of the
// format, normal and subnormal, with random significands.
TEST(ExactDecimalText, GivesMpfrsDigitsOverTheWholeRange) {
  // The fixed values cover both ends of the range, the largest subnormal, 2^69 whose integer part
  // has exactly 21 digits, the all-ones significand, values around the plain and exponent
  // boundaries, and the rounding that carries into a new digit.
  for (const Extended x :
       {Extended::Largest(), -Extended::Largest(), Extended::SmallestNormal(),
        Extended::SmallestSubnormal(), FromFields(0x7FFFFFFFFFFFFFFF, 0),  // largest subnormal
        FromFields(0x8000000000000000, 0x3FFF + 69),                       // 2^69, 21 digits
        FromFields(0xFFFFFFFFFFFFFFFF, 0x3FFF + 63), Extended(2.22), Nearest("0.0001"),
        Nearest("1e-5"), Nearest("15000000000000000000"), Nearest("999999999999999999999.5"),
        FromFields(0xC1A12D2FC3978937, 0x3FFF + 408)}) {
    ExpectDigitsOfMpfr(x);
  }
  // A fixed seed gives the same 2000 values on every run, so a failure can be repeated.
  std::mt19937_64 random(20240521);
  std::uniform_int_distribution<int> anyExponent(0, 0x7FFE);
  std::uniform_int_distribution<int> nearOne(0x3FFF - 80, 0x3FFF + 80);
  for (int i = 0; i < 2000; ++i) {
    // Even draws take any biased exponent, 0 included for subnormals; odd draws stay within 80
    // binary places of 1, where the boundary between the plain and the exponent form lies.
    const int biased = i % 2 == 0 ? anyExponent(random) : nearOne(random);
    uint64_t significand = random();
    // A normal value must have its explicit leading bit set, so it is forced for every nonzero
    // biased exponent; at biased exponent 0 the random significand stands as a subnormal.
    if (biased != 0) significand |= soft::kLeadingBit;
    // A zero significand at biased exponent 0 is zero, which MpfrDecimalParts and the parser do
    // not accept.
    if (significand == 0) continue;
    const uint16_t sign = (random() & 1) != 0 ? soft::kSignBit : 0;
    ExpectDigitsOfMpfr(FromFields(significand, static_cast<uint16_t>(biased | sign)));
  }
}

// Doubles are shown through the same writer: every double widens exactly.
TEST(ExactDecimalText, GivesMpfrsDigitsForDoubles) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 1000; ++i) {
    // Random bit patterns read as doubles reach every exponent of the format; infinities, NaNs and
    // zeros are skipped because the comparison needs a finite, nonzero value.
    uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value) || value == 0) continue;
    ExpectDigitsOfMpfr(Extended(value));
  }
  // The fixed doubles include the smallest subnormal double and the largest finite double, the two
  // ends of the double range.
  for (const double value : {0.1, 1.4, 2.5, 4.9e-324, 1.7976931348623157e308, 1e-300}) {
    ExpectDigitsOfMpfr(Extended(value));
  }
}

}  // namespace
}  // namespace dotacalc

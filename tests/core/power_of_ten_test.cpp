// SPDX-License-Identifier: MIT
// The power-of-ten factors against exact arithmetic, and the scaling steps.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <string>

#include "core/power_of_ten.h"
#include "extended_values.h"

namespace dotacalc {
namespace {

// Entry i of the table must be 10^(i*step). It is compared by raw bits against the extended value
// nearest to the decimal text "1e<i*step>".
template <size_t N>
void ExpectNearestPowers(const std::array<Extended, N>& table, unsigned long step) {
  for (size_t i = 0; i < N; ++i) {
    const std::string power = "1e" + std::to_string(i * step);
    EXPECT_EQ(table[i].Bits(), Nearest(power.c_str()).Bits()) << power;
  }
}

// Steps of 1, 32 and 512 match the three factor tables that ScaleByPowerOfTen combines.
TEST(PowersOfTen, EachFactorIsTheNearestExtendedValue) {
  ExpectNearestPowers(kSmallPowersOfTen, 1);
  ExpectNearestPowers(kMediumPowersOfTen, 32);
  ExpectNearestPowers(kLargePowersOfTen, 512);
}

// 10^27 is 2^27 x 5^27, and 5^27 (about 7.45e18) fits the 64-bit significand. 5^28 (about 3.7e19)
// does not, so exactness ends at 27.
TEST(PowersOfTen, UpToTenToThe27AreExact) {
  mpfr_t exact, factor;
  // 256 bits hold every power up to 10^27 exactly, and 64 bits match the extended significand, so
  // any rounding in a factor shows as a nonzero comparison.
  mpfr_init2(exact, 256);
  mpfr_init2(factor, 64);
  for (unsigned long i = 0; i <= 27; ++i) {
    mpfr_ui_pow_ui(exact, 10, i, MPFR_RNDN);
    ToMpfr(kSmallPowersOfTen[i], factor);
    EXPECT_EQ(mpfr_cmp(exact, factor), 0) << "10^" << i;
  }
  mpfr_clear(exact);
  mpfr_clear(factor);
}

TEST(ScaleByPowerOfTen, AppliesTheFactorsInTurnRoundingEachStep) {
  // 10^600 is 10^(600 mod 32 = 24), then 10^(32 * (18 mod 16) = 64), then 10^512.
  const Extended three(3);
  // Each product is rounded before the next factor is applied, so the expected value repeats the
  // same three rounded steps.
  Extended expected = three * kSmallPowersOfTen[24];
  expected = expected * kMediumPowersOfTen[2];
  expected = expected * kLargePowersOfTen[1];
  EXPECT_EQ(ScaleByPowerOfTen(three, 600), expected);

  // Negative exponents divide by the same factors in the same order rather than multiplying by
  // reciprocals.
  Extended divided = three / kSmallPowersOfTen[24];
  divided = divided / kMediumPowersOfTen[2];
  divided = divided / kLargePowersOfTen[1];
  EXPECT_EQ(ScaleByPowerOfTen(three, -600), divided);
}

TEST(ScaleByPowerOfTen, EdgesOfTheRange) {
  const Extended one(1);
  EXPECT_EQ(ScaleByPowerOfTen(Extended(7.5), 0), Extended(7.5));
  EXPECT_EQ(ScaleByPowerOfTen(Extended(15), -1), Extended(1.5));
  EXPECT_EQ(ScaleByPowerOfTen(one, 27), Nearest("1e27"));
  // At -5119 the scaled value is still above zero. From -5120 on, the result is zero whatever the
  // value, even for infinity. The sign of a negative input is kept.
  EXPECT_GT(ScaleByPowerOfTen(Nearest("1e4000"), -5119), Extended());
  EXPECT_EQ(ScaleByPowerOfTen(Nearest("1e4000"), -5120), Extended());
  EXPECT_TRUE(SignBit(ScaleByPowerOfTen(-one, -6000)));
  EXPECT_EQ(ScaleByPowerOfTen(Extended::Infinity(), -6000), Extended());
  // The largest extended value is about 1.19e4932, so 10^4933 overflows to infinity. Zero stays
  // zero at any exponent.
  EXPECT_TRUE(IsInf(ScaleByPowerOfTen(one, 4933)));
  EXPECT_TRUE(IsInf(ScaleByPowerOfTen(one, 6000)));
  EXPECT_EQ(ScaleByPowerOfTen(Extended(), 6000), Extended());
}

}  // namespace
}  // namespace dotacalc

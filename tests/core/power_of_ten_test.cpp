// SPDX-License-Identifier: MIT
// The power-of-ten factors against exact arithmetic, and the scaling steps.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>

#include "core/power_of_ten.h"

namespace dotacalc {
namespace {

// 10^exponent rounded once, to nearest with ties to even, to a 64-bit
// significand: the extended value nearest to the power.
Extended NearestExtendedPowerOfTen(unsigned long exponent) {
  mpfr_t power;
  mpfr_init2(power, 64);
  mpfr_ui_pow_ui(power, 10, exponent, MPFR_RNDN);
  const Extended nearest = mpfr_get_ld(power, MPFR_RNDN);
  mpfr_clear(power);
  return nearest;
}

template <size_t N>
void ExpectNearestPowers(const std::array<Extended, N>& table, unsigned long step) {
  for (size_t i = 0; i < N; ++i) {
    const unsigned long exponent = i * step;
    EXPECT_EQ(table[i], NearestExtendedPowerOfTen(exponent)) << "10^" << exponent;
  }
}

TEST(PowersOfTen, EachFactorIsTheNearestExtendedValue) {
  ExpectNearestPowers(kSmallPowersOfTen, 1);
  ExpectNearestPowers(kMediumPowersOfTen, 32);
  ExpectNearestPowers(kLargePowersOfTen, 512);
}

TEST(PowersOfTen, UpToTenToThe27AreExact) {
  mpfr_t exact;
  mpfr_init2(exact, 256);
  for (unsigned long i = 0; i <= 27; ++i) {
    mpfr_ui_pow_ui(exact, 10, i, MPFR_RNDN);
    EXPECT_EQ(mpfr_cmp_ld(exact, kSmallPowersOfTen[i]), 0) << "10^" << i;
  }
  mpfr_clear(exact);
}

TEST(ScaleByPowerOfTen, AppliesTheFactorsInTurnRoundingEachStep) {
  // 10^600 is 10^(600 mod 32 = 24), then 10^(32 * (18 mod 16) = 64), then 10^512.
  Extended expected = 3.0L * kSmallPowersOfTen[24];
  expected = expected * kMediumPowersOfTen[2];
  expected = expected * kLargePowersOfTen[1];
  EXPECT_EQ(ScaleByPowerOfTen(3.0L, 600), expected);

  Extended divided = 3.0L / kSmallPowersOfTen[24];
  divided = divided / kMediumPowersOfTen[2];
  divided = divided / kLargePowersOfTen[1];
  EXPECT_EQ(ScaleByPowerOfTen(3.0L, -600), divided);
}

TEST(ScaleByPowerOfTen, EdgesOfTheRange) {
  EXPECT_EQ(ScaleByPowerOfTen(7.5L, 0), 7.5L);
  EXPECT_EQ(ScaleByPowerOfTen(15.0L, -1), 1.5L);
  EXPECT_EQ(ScaleByPowerOfTen(1.0L, 27), 1e27L);
  EXPECT_GT(ScaleByPowerOfTen(1e4000L, -5119), 0.0L);
  EXPECT_EQ(ScaleByPowerOfTen(1e4000L, -5120), 0.0L);
  EXPECT_TRUE(std::signbit(ScaleByPowerOfTen(-1.0L, -6000)));
  EXPECT_EQ(ScaleByPowerOfTen(std::numeric_limits<Extended>::infinity(), -6000), 0.0L);
  EXPECT_TRUE(std::isinf(ScaleByPowerOfTen(1.0L, 4933)));
  EXPECT_TRUE(std::isinf(ScaleByPowerOfTen(1.0L, 6000)));
  EXPECT_EQ(ScaleByPowerOfTen(0.0L, 6000), 0.0L);
}

}  // namespace
}  // namespace dotacalc

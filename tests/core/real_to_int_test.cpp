// SPDX-License-Identifier: MIT
// TruncToInt and RoundToInt, IntText, and the wrapping integer helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/failures.h"
#include "core/fp_environment.h"
#include "core/int_text.h"
#include "core/real_to_int.h"
#include "core/wrapping_int.h"

namespace dotacalc {
namespace {

const Extended kTwoTo63 = 9223372036854775808.0L;
constexpr int64_t kWideMin = std::numeric_limits<int64_t>::min();

TEST(TruncToInt, DropsTheFraction) {
  EXPECT_EQ(TruncToInt(2.9L), 2);
  EXPECT_EQ(TruncToInt(-2.9L), -2);
  EXPECT_EQ(TruncToInt(-kTwoTo63), kWideMin);
  EXPECT_EQ(TruncToInt(kTwoTo63 - 0.5L), std::numeric_limits<int64_t>::max());
  EXPECT_TRUE(FloatingPointEnvironmentIsSet());
}

TEST(RoundToInt, RoundsTiesToEven) {
  EXPECT_EQ(RoundToInt(2.5L), 2);
  EXPECT_EQ(RoundToInt(3.5L), 4);
  EXPECT_EQ(RoundToInt(-2.5L), -2);
  EXPECT_EQ(RoundToInt(std::nextafter(2.5L, 3.0L)), 3);
  EXPECT_EQ(RoundToInt(-kTwoTo63), kWideMin);
}

TEST(RealToInt, OutOfRangeIsAnInvalidOperation) {
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  for (Extended x : {kTwoTo63, -kTwoTo63 - 1.0L, nan, std::numeric_limits<Extended>::infinity()}) {
    EXPECT_THROW(TruncToInt(x), FloatingPointFault);
    EXPECT_THROW(RoundToInt(x), FloatingPointFault);
  }
  // Truncation fits, but the tie rounds to the even neighbour 2^63.
  EXPECT_THROW(RoundToInt(kTwoTo63 - 0.5L), FloatingPointFault);
}

TEST(IntText, PlainDecimalDigits) {
  EXPECT_EQ(IntText(0), "0");
  EXPECT_EQ(IntText(-5), "-5");
  EXPECT_EQ(IntText(1234567), "1234567");
  EXPECT_EQ(IntText(std::numeric_limits<int32_t>::min()), "-2147483648");
  EXPECT_EQ(IntText(kWideMin), "-9223372036854775808");
  EXPECT_EQ(IntText(std::numeric_limits<int64_t>::max()), "9223372036854775807");
}

TEST(WrappingInt, SumsAndProductsWrapModulo2To32) {
  EXPECT_EQ(WrapAdd(2147483647, 1), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(WrapSub(std::numeric_limits<int32_t>::min(), 1), 2147483647);
  EXPECT_EQ(WrapMul(19, 1410065423), 1021439261);
  EXPECT_EQ(LowWord(10000000015), 1410065423);
  EXPECT_EQ(LowWord(-1), -1);
}

}  // namespace
}  // namespace dotacalc

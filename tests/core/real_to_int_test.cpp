// SPDX-License-Identifier: MIT
// TruncToInt and RoundToInt, IntText, and the wrapping integer helpers.
#include <gtest/gtest.h>

#include <limits>

#include "core/failures.h"
#include "core/fp_environment.h"
#include "core/int_text.h"
#include "core/real_to_int.h"
#include "core/wrapping_int.h"
#include "extended_values.h"

namespace dotacalc {
namespace {

// 2^63 is exact in extended. 2^63 - 0.5 needs exactly 64 significant bits, so it is exact too, and
// it truncates to the int64 maximum 2^63 - 1.
const Extended kTwoTo63 = Nearest("9223372036854775808");
const Extended kHalf(0.5);
constexpr int64_t kWideMin = std::numeric_limits<int64_t>::min();

TEST(TruncToInt, DropsTheFraction) {
  EXPECT_EQ(TruncToInt(Nearest("2.9")), 2);
  EXPECT_EQ(TruncToInt(Nearest("-2.9")), -2);
  EXPECT_EQ(TruncToInt(-kTwoTo63), kWideMin);
  EXPECT_EQ(TruncToInt(kTwoTo63 - kHalf), std::numeric_limits<int64_t>::max());
  // The conversions must leave the floating-point environment as it was set.
  EXPECT_TRUE(FloatingPointEnvironmentIsSet());
}

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
TEST(RoundToInt, RoundsTiesToEven) {
  EXPECT_EQ(RoundToInt(Extended(2.5)), 2);
  EXPECT_EQ(RoundToInt(Extended(3.5)), 4);
  EXPECT_EQ(RoundToInt(Extended(-2.5)), -2);
  EXPECT_EQ(RoundToInt(Nearest("2.5000000000000000003")), 3);  // the extended value just above 2.5
  EXPECT_EQ(RoundToInt(-kTwoTo63), kWideMin);
}

// 2^63 is one past the int64 maximum. -2^63 - 1 is exact in 64 bits and one below the minimum.
// Both, like NaN and infinity, must raise FloatingPointFault from both functions.
TEST(RealToInt, OutOfRangeIsAnInvalidOperation) {
  for (Extended x :
       {kTwoTo63, -kTwoTo63 - Extended(1), Extended::QuietNaN(), Extended::Infinity()}) {
    EXPECT_THROW(TruncToInt(x), FloatingPointFault) << x;
    EXPECT_THROW(RoundToInt(x), FloatingPointFault) << x;
  }
  // Truncation fits, but the tie rounds to the even neighbour 2^63.
  EXPECT_THROW(RoundToInt(kTwoTo63 - kHalf), FloatingPointFault);
}

// The minimum values are included because their magnitude has no positive counterpart in the same
// type.
TEST(IntText, PlainDecimalDigits) {
  EXPECT_EQ(IntText(0), "0");
  EXPECT_EQ(IntText(-5), "-5");
  EXPECT_EQ(IntText(1234567), "1234567");
  EXPECT_EQ(IntText(std::numeric_limits<int32_t>::min()), "-2147483648");
  EXPECT_EQ(IntText(kWideMin), "-9223372036854775808");
  EXPECT_EQ(IntText(std::numeric_limits<int64_t>::max()), "9223372036854775807");
}

// 19 x 1410065423 is 26791243037. Less 6 x 2^32 that leaves 1021439261. 10000000015 less 2 x 2^32
// leaves 1410065423, and -1 keeps all 32 low bits set.
TEST(WrappingInt, SumsAndProductsWrapModulo2To32) {
  EXPECT_EQ(WrapAdd(2147483647, 1), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(WrapSub(std::numeric_limits<int32_t>::min(), 1), 2147483647);
  EXPECT_EQ(WrapMul(19, 1410065423), 1021439261);
  EXPECT_EQ(LowWord(10000000015), 1410065423);
  EXPECT_EQ(LowWord(-1), -1);
}

}  // namespace
}  // namespace dotacalc

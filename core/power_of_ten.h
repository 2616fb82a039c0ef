// SPDX-License-Identifier: MIT
// Scaling of an extended real by an integral power of ten, in the fixed
// sequence of steps that both the reader and the writer of reals rely on.
#pragma once

#include <array>
#include <cstdint>

#include "extended.h"

namespace dotacalc {

// ScaleByPowerOfTen for |n| >= 5120, out of line as no report needs it.
Extended ScaleBeyondTables(Extended x, int64_t n);

// The factors, each the extended value nearest to its power of ten.
// kSmallPowersOfTen[i] is 10^i, kMediumPowersOfTen[i] is 10^(32 i) and
// kLargePowersOfTen[i] is 10^(512 i); the unused index 0 of the last two
// holds 1.
extern const std::array<Extended, 32> kSmallPowersOfTen;
extern const std::array<Extended, 16> kMediumPowersOfTen;
extern const std::array<Extended, 10> kLargePowersOfTen;

// x scaled by 10^n. With m = |n|, x is multiplied (n > 0) or divided (n < 0)
// by 10^(m mod 32), then 10^(32 ((m div 32) mod 16)), then 10^(512 (m div 512)),
// skipping factors of 1, each step rounded to extended. n = 0 gives x;
// n <= -5120 gives 0 of the sign of x; n >= 5120 gives x overflowed to an
// infinity (0 stays 0).
// ScaleByPowerOfTen(15, -1) is the extended value nearest to 1.5.
//
// Inline, so that the value stays in the x87 registers between the steps
// and its caller's operations instead of passing through memory: the steps
// are plain statements on a local value, as a value captured by reference
// would be kept in memory.
inline Extended ScaleByPowerOfTen(Extended x, int64_t n) {
  constexpr int64_t kScaleLimit = 5120;
  if (n == 0) return x;
  if (n <= -kScaleLimit || n >= kScaleLimit) return ScaleBeyondTables(x, n);
  const bool multiply = n > 0;
  const int64_t m = multiply ? n : -n;
  // A factor of 1 is skipped, so that the steps are those of the product
  // and no others.
  if (m % 32 != 0) {
    const Extended factor = kSmallPowersOfTen[m % 32];
    x = multiply ? x * factor : x / factor;
  }
  if ((m / 32) % 16 != 0) {
    const Extended factor = kMediumPowersOfTen[(m / 32) % 16];
    x = multiply ? x * factor : x / factor;
  }
  if (m / 512 != 0) {
    const Extended factor = kLargePowersOfTen[m / 512];
    x = multiply ? x * factor : x / factor;
  }
  return x;
}

}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// The 80-bit extended format computed in plain integer code: the software
// backend of Extended, and the reference the x87 backend is tested against.
// No floating-point instruction and no floating-point environment: every
// operation rounds to nearest with ties to even, underflows gradually and
// overflows to an infinity, exactly as the x87 does with precision 64 bits
// and every exception masked.
#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

namespace dotacalc::soft {

// An extended value by its fields: the sign bit and the 15-bit biased
// exponent in `signExponent`, the 64-bit significand with its leading bit
// stored. Exponent 0 holds zeros and subnormals (leading bit clear), 0x7FFF
// infinities (significand 0x8000000000000000) and NaNs. Every value an
// operation returns has this canonical form; operands must have it too.
struct Float80 {
  uint64_t significand = 0;
  uint16_t signExponent = 0;

  friend constexpr bool operator==(const Float80&, const Float80&) = default;
};

inline constexpr int kExponentBias = 16383;
inline constexpr uint16_t kInfinityExponent = 0x7FFF;
inline constexpr uint16_t kSignBit = 0x8000;
inline constexpr uint64_t kLeadingBit = uint64_t{1} << 63;

constexpr bool IsNaN(Float80 x) {
  return (x.signExponent & kInfinityExponent) == kInfinityExponent && (x.significand << 1) != 0;
}
constexpr bool IsInf(Float80 x) {
  return (x.signExponent & kInfinityExponent) == kInfinityExponent && (x.significand << 1) == 0;
}
constexpr bool IsZero(Float80 x) {
  return (x.signExponent & kInfinityExponent) == 0 && x.significand == 0;
}
constexpr bool SignBit(Float80 x) { return (x.signExponent & kSignBit) != 0; }
constexpr Float80 Negate(Float80 x) { return {x.significand, uint16_t(x.signExponent ^ kSignBit)}; }
constexpr Float80 Abs(Float80 x) { return {x.significand, uint16_t(x.signExponent & ~kSignBit)}; }

// The NaN an invalid operation gives (the x87's "real indefinite").
inline constexpr Float80 kDefaultNaN = {0xC000000000000000, 0xFFFF};

// The sum, difference, product and quotient rounded to extended. An invalid
// operation (inf - inf, 0 * inf, 0/0, inf/inf) gives kDefaultNaN, a NaN
// operand a quiet NaN, a division of a nonzero value by zero an infinity.
// Add(1, 2^-64) is 1 (a tie, to even); Add(1, 3 * 2^-65) is 1 + 2^-63.
Float80 Add(Float80 a, Float80 b);
Float80 Subtract(Float80 a, Float80 b);
Float80 Multiply(Float80 a, Float80 b);
Float80 Divide(Float80 a, Float80 b);

// Exact conversions: every 64-bit integer and every double is an extended
// value. FromInt64(-3) is -3; FromDouble(0.1) is the double 0.1, widened.
Float80 FromInt64(int64_t value);
Float80 FromDouble(double value);

// x rounded to the nearest double, ties to even; beyond the largest double
// it overflows to an infinity, below the smallest it becomes a subnormal or
// zero. ToDouble(1 + 2^-53) is 1.
double ToDouble(Float80 x);

// How a compares with b; any NaN makes the pair unordered, and -0 equals +0.
enum class Order { Less, Equal, Greater, Unordered };
Order Compare(Float80 a, Float80 b);

// x rounded to an integral value, to nearest with ties to even (2.5 gives
// 2, -0.5 gives -0), or toward zero (-2.9 gives -2). Infinities, NaNs and
// values already integral come back as they are.
Float80 RoundToIntegral(Float80 x);
Float80 TruncToIntegral(Float80 x);

// The integral value x as a 64-bit integer, taken from its fields (no
// floating-point instruction, so the x87 backend uses it too). Precondition
// (asserted): x is integral and lies in -2^63..2^63-1.
// IntegralToInt64(-2^63) is INT64_MIN.
inline int64_t IntegralToInt64(Float80 x) {
  if (IsZero(x)) return 0;
  const int32_t exponent = (x.signExponent & kInfinityExponent) - kExponentBias;
  assert(exponent >= 0 && exponent <= 63 && "an integral value within the 64-bit range");
  assert((exponent == 63 || (x.significand << (exponent + 1)) == 0) && "an integral value");
  const uint64_t magnitude = x.significand >> (63 - exponent);
  assert((!SignBit(x) ? magnitude <= uint64_t(INT64_MAX) : magnitude <= kLeadingBit) &&
         "an integral value within the 64-bit range");
  return static_cast<int64_t>(SignBit(x) ? 0 - magnitude : magnitude);
}

// b with 2^b <= |x| < 2^(b+1), subnormals included, from the fields alone.
// Precondition (asserted): x is finite and not zero. BinaryExponent(0.75) is -1.
inline int BinaryExponent(Float80 x) {
  assert(!IsZero(x) && !IsNaN(x) && !IsInf(x) && "a finite nonzero value");
  const int32_t biased = x.signExponent & kInfinityExponent;
  if (biased != 0) return biased - kExponentBias;
  return 1 - kExponentBias - std::countl_zero(x.significand);  // a subnormal
}

}  // namespace dotacalc::soft

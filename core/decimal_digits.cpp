// SPDX-License-Identifier: MIT
// The digit generation behind every real shown in a report: scale to 18
// digits, round, then round again to the places asked for. The scaling and
// the two roundings of N are extended operations; from N on, the digits are
// an integer's, rounded and written in integer arithmetic.
#include "decimal_digits.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <utility>

#include "decimal_integer.h"
#include "power_of_ten.h"

namespace dotacalc {
namespace {

const Extended kTen = kSmallPowersOfTen[1];
const Extended kTenToThe18 = kSmallPowersOfTen[18];

// floor(b * log10(2)) + 1 for the binary exponent b, with log10(2) taken
// as 19728 / 2^16. It is at times one too high for tiny magnitudes, and
// the digits then start with a "0"; that is part of the result.
int EstimateDecimalExponent(int binaryExponent) {
  return ((binaryExponent * 19728) >> 16) + 1;  // >> on a negative value floors
}

// n split before its last `dropped` digits: the head, and whether the first
// dropped digit is 5 or more. One function for each count, so that every
// divisor is a constant and the compiler divides by multiplying.
// SplitDigits<3>(123456789) is {123456, true}.
struct SplitHead {
  uint64_t head;
  bool roundUp;
};

template <size_t dropped>
SplitHead SplitDigits(uint64_t n) {
  constexpr uint64_t unit = kUint64PowersOfTen[dropped];
  return {n / unit, n % unit >= unit / 2};
}

constexpr auto kSplitDigits = []<size_t... dropped>(std::index_sequence<dropped...>) {
  return std::array<SplitHead (*)(uint64_t), sizeof...(dropped)>{&SplitDigits<dropped>...};
}
(std::make_index_sequence<kMaxDecimalDigits + 1>{});

// The first `kept` of the 18 digits of n, rounded half away from zero on
// the next one. Sets `carriedOut` when the carry ran out of every kept digit
// (or none was kept and the first digit was 5 or more): the digits are then
// "1", one place further left. KeptDigits(123456789012345678, 2) is 12;
// KeptDigits(996000000000000000, 2) carries out.
uint64_t KeptDigits(uint64_t n, int kept, bool& carriedOut) {
  carriedOut = false;
  if (kept == kMaxDecimalDigits) return n;
  const SplitHead split = kSplitDigits[static_cast<size_t>(kMaxDecimalDigits - kept)](n);
  uint64_t head = split.head;
  if (split.roundUp) {
    ++head;
    carriedOut = head == kUint64PowersOfTen[kept];
  }
  return head;
}

// Drops the trailing zeros of the `count` digits of nonzero `digits`, eight
// at a time and then four, two and one: most values a report shows have a
// dozen. Each divisor is a constant, so no division instruction is needed.
// RemoveTrailingZeros(1380000, 7) leaves 138 and 3.
void RemoveTrailingZeros(uint64_t& digits, int& count) {
  while (digits % 100000000 == 0) {
    digits /= 100000000;
    count -= 8;
  }
  if (digits % 10000 == 0) {
    digits /= 10000;
    count -= 4;
  }
  if (digits % 100 == 0) {
    digits /= 100;
    count -= 2;
  }
  if (digits % 10 == 0) {
    digits /= 10;
    count -= 1;
  }
}

}  // namespace

DecimalDigits ToDecimalDigits(Extended x, int precision, int decimals) {
  assert(IsFinite(x) && "the digits of a finite value");
  assert(precision >= 1 && precision <= kMaxDecimalDigits && "a precision of 1 to 18");
  assert(decimals >= 0 && "a count of decimals of 0 or more");
  DecimalDigits result;
  // |x| below the smallest normal (zero, a subnormal) is told by the fields
  // of x, which came in memory, as exactly as by a comparison: with the
  // exponent field 0 the value is the significand times 2^-16445, below
  // 2^-16382 exactly when the leading bit is clear.
  const soft::Float80 bits = x.Bits();
  if ((bits.signExponent & soft::kInfinityExponent) == 0 &&
      (bits.significand & soft::kLeadingBit) == 0) {
    return result;
  }
  const Extended magnitude = Abs(x);
  // The exponent from the same fields: the magnitude differs only in its
  // sign and stays in a register.
  int exponent = EstimateDecimalExponent(BinaryExponent(x));
  Extended n = RoundToIntegral(ScaleByPowerOfTen(magnitude, kMaxDecimalDigits - exponent));
  // Only a quotient by ten needs the second rounding: rounding a value that
  // is integral already gives the same value back.
  if (n >= kTenToThe18) {
    n = RoundToIntegral(n / kTen);
    ++exponent;
  }
  const auto eighteen = static_cast<uint64_t>(IntegralToInt64(n));

  // Compared before the lowering to `precision`: a huge count of decimals
  // must not overflow the sum.
  int kept = decimals > kMaxDecimalDigits - exponent ? kMaxDecimalDigits : exponent + decimals;
  if (kept < 0) return result;
  if (kept > precision) kept = precision;
  bool carriedOut = false;
  uint64_t digits = KeptDigits(eighteen, kept, carriedOut);
  if (carriedOut) {
    digits = 1;
    kept = 1;
    ++exponent;
  }
  if (digits == 0) return result;
  RemoveTrailingZeros(digits, kept);
  WriteFixedWidthDecimal(digits, kept, result.buffer.data());
  result.count = kept;
  result.exponent = exponent;
  result.negative = SignBit(x);
  return result;
}

}  // namespace dotacalc

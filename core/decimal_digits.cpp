// SPDX-License-Identifier: MIT
// The digit generation behind every real shown in a report: scale to 18
// digits, round, then round again to the places asked for.
#include "decimal_digits.h"

#include <array>
#include <cassert>
#include <cstdint>

#include "power_of_ten.h"

namespace dotacalc {
namespace {

constexpr int kDigitCount = 18;
const Extended kTen = kSmallPowersOfTen[1];
const Extended kTenToThe18 = kSmallPowersOfTen[18];

// floor(b * log10(2)) + 1 for the binary exponent b, with log10(2) taken
// as 19728 / 2^16. It is at times one too high for tiny magnitudes, and
// the digits then start with a "0"; that is part of the result.
int EstimateDecimalExponent(int binaryExponent) {
  return ((binaryExponent * 19728) >> 16) + 1;  // >> on a negative value floors
}

// The 18 digits of N, held without a heap allocation.
using DigitBuffer = std::array<char, kDigitCount>;

// N, an integer below 10^18, as exactly 18 digits with leading zeros.
DigitBuffer EighteenDigits(Extended n) {
  auto value = static_cast<uint64_t>(IntegralToInt64(n));
  DigitBuffer digits;
  for (int i = kDigitCount - 1; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return digits;
}

// Keeps the first `kept` digits, rounding half away from zero on the next
// one. Returns false when the carry ran out of every kept digit.
bool RoundToKeptDigits(DigitBuffer& digits, int kept) {
  if (digits[kept] < '5') return true;
  for (int i = kept - 1; i >= 0; --i) {
    if (digits[i] != '9') {
      ++digits[i];
      return true;
    }
    digits[i] = '0';
  }
  return false;
}

}  // namespace

DecimalDigits ToDecimalDigits(Extended x, int precision, int decimals) {
  assert(IsFinite(x) && "digits of a finite value");
  assert(precision >= 1 && precision <= kDigitCount && decimals >= 0 && "a precision of 1 to 18");
  DecimalDigits result;
  const Extended magnitude = Abs(x);
  if (magnitude < Extended::SmallestNormal()) return result;  // zero, subnormal

  int exponent = EstimateDecimalExponent(BinaryExponent(magnitude));
  Extended n = RoundToIntegral(ScaleByPowerOfTen(magnitude, kDigitCount - exponent));
  if (n >= kTenToThe18) {
    n = n / kTen;
    ++exponent;
  }
  DigitBuffer digits = EighteenDigits(RoundToIntegral(n));

  int kept = exponent + decimals;
  if (kept < 0) return result;
  if (kept > precision) kept = precision;
  if (kept < kDigitCount && !RoundToKeptDigits(digits, kept)) {
    digits[0] = '1';
    kept = 1;
    ++exponent;
  }

  while (kept > 0 && digits[kept - 1] == '0') --kept;  // trailing zeros
  if (kept == 0) return result;
  result.digits.assign(digits.data(), static_cast<size_t>(kept));
  result.exponent = exponent;
  result.negative = SignBit(x);
  return result;
}

}  // namespace dotacalc

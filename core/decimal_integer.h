// SPDX-License-Identifier: MIT
// Unsigned integers as decimal digits, written two at a time from a table of
// digit pairs: shared by IntText and the digit generation of reals. Both
// tables are computed here by the compiler, not typed in.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>

namespace dotacalc {

// kUint64PowersOfTen[i] is 10^i, for every power of ten a uint64_t holds.
inline constexpr std::array<uint64_t, 20> kUint64PowersOfTen = [] {
  std::array<uint64_t, 20> powers{};
  uint64_t power = 1;
  for (uint64_t& entry : powers) {
    entry = power;
    power *= 10;  // wraps once, after the last entry
  }
  return powers;
}();

// "00", "01", ..., "99": pair i at index 2 i.
inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// How many decimal digits `value` has; 1 for 0. DecimalDigitCount(100) is 3.
inline int DecimalDigitCount(uint64_t value) {
  int count = 1;
  while (count < 20 && value >= kUint64PowersOfTen[count]) ++count;
  return count;
}

// Writes `value` as exactly `width` digits, leading zeros included, at
// out[0] .. out[width - 1]. Precondition (asserted): 1 <= width <= 20 and
// value has at most `width` digits. WriteFixedWidthDecimal(42, 4, out)
// writes "0042".
inline void WriteFixedWidthDecimal(uint64_t value, int width, char* out) {
  assert(width >= 1 && width <= 20 && DecimalDigitCount(value) <= width &&
         "a value that fits the width");
  char* at = out + width;
  while (at - out >= 2) {
    at -= 2;
    std::memcpy(at, &kDigitPairs[static_cast<size_t>(value % 100) * 2], 2);
    value /= 100;
  }
  if (at != out) *--at = static_cast<char>('0' + value);
}

}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// 32-bit integer arithmetic that wraps modulo 2^32, as the statistics'
// integer sums and products do. Signed overflow is undefined in C++, so
// each operation is done in uint32_t and converted back (defined in C++20).
#pragma once

#include <cstdint>

namespace dotacalc {

constexpr int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

constexpr int32_t WrapMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// The low 32 bits of a wide integer, read as two's complement:
// LowWord(10000000015) is 1410065423.
constexpr int32_t LowWord(int64_t wide) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(wide)));
}

}  // namespace dotacalc

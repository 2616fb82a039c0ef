// SPDX-License-Identifier: MIT
// Fuzz target: the software Extended against the x87 on raw operand bits.
// The input is two 10-byte operands (significand, then sign and exponent,
// little-endian), made canonical, and every operation on them must give
// the same bits both ways; shorter inputs are padded with zeros.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/fp_environment.h"
#include "fuzz_checks.h"
#include "tests/core/x87_reference.h"

namespace {

using dotacalc::soft::Float80;

// Reads one operand from `data` at `offset`, zeros past the end.
Float80 Operand(const uint8_t* data, size_t size, size_t offset) {
  uint8_t bytes[10] = {};
  if (offset < size) std::memcpy(bytes, data + offset, size - offset < 10 ? size - offset : 10);
  uint64_t significand;
  uint16_t signExponent;
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&signExponent, bytes + 8, 2);
  return dotacalc::soft::Canonical((signExponent & 0x8000) != 0, signExponent, significand);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  dotacalc::InitFloatingPointEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Float80 a = Operand(data, size, 0), b = Operand(data, size, 10);
  const std::string disagreement = dotacalc::soft::FirstDisagreement(a, b);
  if (!disagreement.empty())
    dotacalc::fuzz::Fail("the software Extended differs from the x87", disagreement);
  int64_t wide = 0;
  std::memcpy(&wide, &a.significand, sizeof wide);
  double real = 0;
  std::memcpy(&real, &b.significand, sizeof real);
  const std::string conversion = dotacalc::soft::FirstConversionDisagreement(wide, real);
  if (!conversion.empty()) dotacalc::fuzz::Fail("a conversion differs from the x87", conversion);
  return 0;
}

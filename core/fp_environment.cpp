// SPDX-License-Identifier: MIT
// Loading and checking the x87 settings every calculation runs under, and
// the start-up check that the arithmetic really has 64 bits of precision.
#include "fp_environment.h"

#include <cstdint>

#include "extended.h"

#if !DOTACALC_SOFT_EXTENDED
#include <cfenv>
#endif

namespace dotacalc {

#if DOTACALC_SOFT_EXTENDED

void InitFloatingPointEnvironment() {}
void ResetFloatingPointEnvironment() {}
bool FloatingPointEnvironmentIsSet() { return true; }

#else

namespace {

// Precision 64 bits (0x300), round to nearest (0x000), every exception
// masked (0x3F); bit 6 is reserved and reads as set. The x87 default on
// Linux; faults are tested for explicitly.
constexpr uint16_t kCalculatorControlWord = 0x037F;
// The bits that matter: masks, precision, rounding, infinity control.
constexpr uint16_t kSettingBits = 0x1F3F;

uint16_t ReadControlWord() {
  uint16_t word;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return word;
}

void LoadControlWord(uint16_t word) { __asm__ volatile("fldcw %0" : : "m"(word)); }

}  // namespace

void InitFloatingPointEnvironment() {
  std::feclearexcept(FE_ALL_EXCEPT);
  LoadControlWord(kCalculatorControlWord);
}

void ResetFloatingPointEnvironment() { InitFloatingPointEnvironment(); }

bool FloatingPointEnvironmentIsSet() {
  return (ReadControlWord() & kSettingBits) == (kCalculatorControlWord & kSettingBits);
}

#endif

bool ExtendedArithmeticIsExact() {
  // Read through volatile, so that the sums below are computed at run time
  // by the arithmetic under test and not folded by the compiler.
  static volatile int64_t runtimeOne = 1;
  const Extended one(static_cast<int64_t>(runtimeOne));
  const Extended ulp = one / Extended(int64_t{1} << 62) / Extended(int32_t{2});  // 2^-63
  const Extended next = one + ulp;
  const Extended tie = one + ulp / Extended(int32_t{2});
  const Extended aboveTie = one + ulp * Extended(0.75);
  return next != one && next - one == ulp && tie == one && aboveTie == next;
}

}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// Loading and checking the x87 settings every calculation runs under.
#include "fp_environment.h"

#include <cfenv>
#include <fpu_control.h>

namespace dotacalc {
namespace {

// Precision 64 bits, round to nearest (ties to even), every exception
// masked. The x87 default on Linux; faults are tested for explicitly.
constexpr fpu_control_t kCalculatorControlWord =
    _FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM |
    _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM | 0x40;  // bit 6 is reserved and set

fpu_control_t CurrentControlWord() {
  fpu_control_t word;
  _FPU_GETCW(word);
  return word;
}

}  // namespace

void InitFloatingPointEnvironment() {
  std::feclearexcept(FE_ALL_EXCEPT);
  fpu_control_t word = kCalculatorControlWord;
  _FPU_SETCW(word);
}

void ResetFloatingPointEnvironment() { InitFloatingPointEnvironment(); }

bool FloatingPointEnvironmentIsSet() {
  return (CurrentControlWord() & 0x1F3F) == (kCalculatorControlWord & 0x1F3F);
}

}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// The floating-point environment every calculation runs in. With the x87
// backend: precision 64 bits, rounding to nearest with ties to even, every
// exception masked (control word 0x037F). The software backend needs no
// environment; these functions then only answer that all is well.
// Faults are found by explicit tests at the points where they can occur,
// never by traps, so arithmetic inside the GUI toolkit can never trap.
#pragma once

#include <string_view>

namespace dotacalc {

// Loads the environment and clears the sticky flags. Called at start-up
// before anything computes.
void InitFloatingPointEnvironment();

// After a fault has been caught: clears the flags and loads the settings
// again, so a failed calculation leaves nothing behind for the next one.
void ResetFloatingPointEnvironment();

// True when the x87 control word holds exactly the settings above (always
// true with the software backend).
bool FloatingPointEnvironmentIsSet();

// True when Extended really computes with a 64-bit significand, rounding to
// nearest with ties to even, checked at run time on values the compiler
// cannot see: 1 + 2^-63 differs from 1, 1 + 2^-64 ties to 1 and
// 1 + 3 x 2^-65 rounds up. False under an emulator that computes x87
// arithmetic in doubles (valgrind does) or with a wrong precision setting.
// The programs call it after InitFloatingPointEnvironment and refuse to
// compute when it is false.
bool ExtendedArithmeticIsExact();

// What the programs say, on one line after their name, when it is false.
inline constexpr std::string_view kInexactArithmeticMessage =
    "this machine does not compute 80-bit reals with a 64-bit significand (is it an emulator "
    "such as valgrind?), so no report would be exact; nothing is computed";

}  // namespace dotacalc

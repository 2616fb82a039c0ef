// SPDX-License-Identifier: MIT
// The floating-point environment every calculation runs in: x87 precision of
// 64 bits, rounding to nearest with ties to even, every exception masked.
// Faults are found by explicit tests at the points where they can occur,
// never by traps, so arithmetic inside the GUI toolkit can never trap.
#pragma once

namespace dotacalc {

// Loads the environment (control word 0x037F) and clears the sticky flags.
// Called at start-up before anything computes.
void InitFloatingPointEnvironment();

// After a fault has been caught: clears the flags and loads the settings
// again, so a failed calculation leaves nothing behind for the next one.
void ResetFloatingPointEnvironment();

// True when the x87 control word holds exactly the settings above.
bool FloatingPointEnvironmentIsSet();

}  // namespace dotacalc

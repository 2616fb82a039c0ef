// SPDX-License-Identifier: MIT
// Runs the core tests under the calculator's floating-point environment.
#include <gtest/gtest.h>

#include "core/fp_environment.h"

int main(int argc, char** argv) {
  dotacalc::InitFloatingPointEnvironment();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

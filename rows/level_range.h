// SPDX-License-Identifier: MIT
// The levels one table of rows holds: a range within 1 to 25.
#pragma once

#include <cstdint>

#include "core/hero_inputs.h"

namespace dotacalc::rows {

// The levels first, first + 1, ..., last; kMinLevel <= first <= last <= kMaxLevel.
struct TLevelRange {
  int32_t first = kMinLevel;
  int32_t last = kMinLevel;

  friend bool operator==(const TLevelRange&, const TLevelRange&) = default;
};

inline constexpr TLevelRange kAllLevels{kMinLevel, kMaxLevel};

}  // namespace dotacalc::rows

// SPDX-License-Identifier: MIT
// The levels one run of dotacalc-cli computes: a range within 1 to 25, from
// --levels=A-B, --levels=N, --all-levels, or the single --level.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/hero_inputs.h"

namespace dotacalc::cli {

// The levels first, first + 1, ..., last; kMinLevel <= first <= last <= kMaxLevel.
struct TLevelRange {
  int32_t first = kMinLevel;
  int32_t last = kMinLevel;

  friend bool operator==(const TLevelRange&, const TLevelRange&) = default;
};

inline constexpr TLevelRange kAllLevels{kMinLevel, kMaxLevel};

// The range a --levels text names, or the one-line reason it names none.
// "3-7" is 3 to 7 and "6" is 6 to 6; "7-3" runs backwards, "0-5" and "26"
// lie outside 1 to 25, and "3-", "-3", "a-b", "1-2-3", "" and " 6" are not
// of the form N or A-B: each of those gives its reason, quoting the text.
std::variant<TLevelRange, std::string> ReadLevelRange(std::string_view text);

}  // namespace dotacalc::cli

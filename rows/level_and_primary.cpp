// SPDX-License-Identifier: MIT
// Strict readers for --level and --primary. The generic integer conversion
// of the argument library would take "010" as octal 8 and " 6" as 6.
#include "rows/level_and_primary.h"

#include <algorithm>

namespace dotacalc::rows {

std::optional<int32_t> LevelFromText(std::string_view text) {
  // Two digits at most keeps the value far from overflow; "006" is refused
  // along with every other oddity, which no one types by accident.
  if (text.empty() || text.size() > 2) return std::nullopt;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int32_t level = 0;
  for (char digit : text) level = level * 10 + (digit - '0');
  if (level < kMinLevel || level > kMaxLevel) return std::nullopt;
  return level;
}

std::optional<PrimaryAttribute> PrimaryFromText(std::string_view text) {
  if (text == "str") return PrimaryAttribute::Strength;
  if (text == "agi") return PrimaryAttribute::Agility;
  if (text == "int") return PrimaryAttribute::Intelligence;
  return std::nullopt;
}

}  // namespace dotacalc::rows

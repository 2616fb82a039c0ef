// SPDX-License-Identifier: MIT
// Reading of the --levels text. Digits only, as for --level: a sign, a space
// or a prefix is refused rather than guessed at.
#include "cli/level_range_text.h"

#include <algorithm>
#include <optional>

#include "cli/message_text.h"

namespace dotacalc::cli {
namespace {

// The value of a run of decimal digits; nine at most keeps it in range, and
// a longer run is reported as lying outside 1 to 25 all the same.
std::optional<int64_t> DigitsValue(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  if (digits.size() > 9) return int64_t{kMaxLevel} + 1;
  int64_t value = 0;
  for (char digit : digits) value = value * 10 + (digit - '0');
  return value;
}

bool IsLevel(int64_t value) { return value >= kMinLevel && value <= kMaxLevel; }

}  // namespace

std::variant<rows::TLevelRange, std::string> ReadLevelRange(std::string_view text) {
  const size_t dash = text.find('-');
  const std::string_view firstText = text.substr(0, dash);
  const std::string_view lastText = dash == std::string_view::npos ? text : text.substr(dash + 1);
  const std::optional<int64_t> first = DigitsValue(firstText);
  const std::optional<int64_t> last = DigitsValue(lastText);
  if (!first || !last) {
    return "the levels must be N or A-B with whole numbers from 1 to 25, not " + Quoted(text);
  }
  if (!IsLevel(*first) || !IsLevel(*last)) {
    return "the levels must lie from 1 to 25, not " + Quoted(text);
  }
  if (*first > *last) {
    return "the levels must run upwards, " + std::string(lastText) + "-" + std::string(firstText) +
           " rather than " + Quoted(text);
  }
  return rows::TLevelRange{static_cast<int32_t>(*first), static_cast<int32_t>(*last)};
}

}  // namespace dotacalc::cli

// SPDX-License-Identifier: MIT
// The nearest option name by edit distance on bytes: option names are
// ASCII.
#include "cli/closest_name.h"

#include "core/edit_distance.h"

namespace dotacalc::cli {
namespace {

constexpr size_t kMaxDistance = 2;
constexpr size_t kMinCommonPrefix = 3;

bool OneStartsTheOther(std::string_view given, std::string_view name) {
  if (std::min(given.size(), name.size()) < kMinCommonPrefix) return false;
  return given.starts_with(name) || name.starts_with(given);
}

}  // namespace

std::string ClosestName(std::string_view given, const std::vector<std::string>& names) {
  // A long misspelling is not worth the quadratic table.
  if (given.size() > 64) return {};
  std::string best;
  size_t bestDistance = kMaxDistance + 1;
  for (const std::string& name : names) {
    const size_t distance = EditDistance(given, std::string_view(name));
    if (distance < bestDistance) {
      best = name;
      bestDistance = distance;
    }
  }
  if (!best.empty()) return best;
  for (const std::string& name : names) {
    if (OneStartsTheOther(given, name)) return name;
  }
  return {};
}

}  // namespace dotacalc::cli

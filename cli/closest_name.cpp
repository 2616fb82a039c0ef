// SPDX-License-Identifier: MIT
// Edit distance with swaps (optimal string alignment), on bytes: option
// names are ASCII.
#include "cli/closest_name.h"

#include <algorithm>

namespace dotacalc::cli {
namespace {

constexpr size_t kMaxDistance = 2;
constexpr size_t kMinCommonPrefix = 3;

size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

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
    const size_t distance = EditDistance(given, name);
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

// SPDX-License-Identifier: MIT
// The edit distance behind every "did you mean": option names compare as
// bytes, hero and item names as code points, through the one function here.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace dotacalc {

// The optimal string alignment distance of `a` and `b`: insertions,
// deletions, substitutions and swaps of neighbours, one edit each, a
// character never edited twice. Takes time and memory in the product of the
// lengths, so callers bound them. "levle" and "level" are 1 apart (a swap),
// "puck" and "pudge" 3; for code points pass std::u32string_view.
template <typename Char>
size_t EditDistance(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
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

}  // namespace dotacalc

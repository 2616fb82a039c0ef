// SPDX-License-Identifier: MIT
// The nearest of a list of names to a misspelt one, for "did you mean" hints.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dotacalc::cli {

// The name of `names` closest to `given` by edit distance (insertions,
// deletions, substitutions and swaps of neighbours, one each) when that
// distance is at most 2, or else one that `given` starts with or that starts
// with `given` (at least three characters in common); empty when none is.
// ClosestName("levle", {"level", "levels"}) is "level";
// ClosestName("initial-strength", {"initial-str"}) is "initial-str";
// ClosestName("foo", {"level"}) is "".
std::string ClosestName(std::string_view given, const std::vector<std::string>& names);

}  // namespace dotacalc::cli

// SPDX-License-Identifier: MIT
// The edit distance of the "did you mean" hints, on bytes and on code points.
#include <gtest/gtest.h>

#include <string_view>

#include "core/edit_distance.h"

namespace dotacalc {
namespace {

struct DistanceCase {
  std::u32string_view a;
  std::u32string_view b;
  size_t distance;
};

TEST(EditDistance, CountsInsertionsDeletionsSubstitutionsAndSwaps) {
  const DistanceCase cases[] = {
      {U"", U"", 0},            // nothing to do
      {U"", U"pudge", 5},       // five insertions
      {U"pudge", U"pudge", 0},  // the same
      {U"pudeg", U"pudge", 1},  // one swap of neighbours, not two substitutions
      {U"puck", U"pudge", 3},   // two substitutions and an insertion
      {U"ca", U"abc", 3},       // a swapped pair is not edited again
      {U"风行者", U"风行", 1},  // code points, not bytes
      {U"屠夫", U"夫屠", 1},    // a swap of two code points
  };
  for (const DistanceCase& c : cases) {
    EXPECT_EQ(EditDistance(c.a, c.b), c.distance);
    EXPECT_EQ(EditDistance(c.b, c.a), c.distance);
  }
}

TEST(EditDistance, OnBytesAMultiByteCharacterIsSeveralEdits) {
  EXPECT_EQ(EditDistance(std::string_view("levle"), std::string_view("level")), 1u);
  EXPECT_EQ(EditDistance(std::string_view("屠夫"), std::string_view("屠")), 3u);
}

}  // namespace
}  // namespace dotacalc

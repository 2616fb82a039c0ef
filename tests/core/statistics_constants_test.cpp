// SPDX-License-Identifier: MIT
// Every real constant of the statistics is the extended value nearest to
// its decimal, as exact arithmetic finds it.
#include <gtest/gtest.h>

#include "core/statistics_constants.h"
#include "extended_values.h"

namespace dotacalc {
namespace {

TEST(StatisticsConstants, EachIsTheExtendedValueNearestToItsDecimal) {
  const struct {
    Extended constant;
    const char* decimal;
  } cases[] = {
      {kArmorPerAgility, "0.14"},
      {kArmorReduction, "0.06"},
      {kHpRegenPerStrength, "0.03"},
      {kMpRegenPerIntelligence, "0.04"},
      {kBaseMpRegen, "0.01"},
      {kBaseHpRegen, "0.25"},
      {kMagicLetThrough, "0.75"},
      {kHalf, "0.5"},
      {kSix, "6"},
      {kOne, "1"},
      {kHundred, "100"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.constant.Bits(), Nearest(c.decimal).Bits()) << c.decimal;
  }
}

}  // namespace
}  // namespace dotacalc

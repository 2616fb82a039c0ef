// SPDX-License-Identifier: MIT
// The builds the fight tests take: a hero of the shipped data set with
// items at a level, as a player picks them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "builds/build.h"
#include "heroes/default_game_data.h"

namespace dotacalc::builds {

// A build of the shipped data set at `level`, its items by key, its
// primary attribute the hero's: BuildOf("pudge", {"vanguard"}) is Pudge
// with Vanguard at 16.
inline TBuild BuildOf(std::string_view hero, std::vector<std::string_view> items,
                      int32_t level = 16) {
  const heroes::TGameData& data = heroes::DefaultGameData();
  TBuild build;
  build.data = &data;
  build.hero = data.HeroByKey(hero);
  for (std::string_view item : items) build.items.push_back({data.ItemByKey(item), std::nullopt});
  build.level = level;
  build.primary = build.hero->primary;
  return build;
}

}  // namespace dotacalc::builds

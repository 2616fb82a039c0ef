// SPDX-License-Identifier: MIT
// The shipped data set, read from the embedded tables at its first use.
#include "heroes/default_game_data.h"

#include "heroes/text_table.h"

namespace dotacalc::heroes {

const TGameData& DefaultGameData() {
  static const TGameData data({kHeroTable, kItemTable, kVersionTable, kSkillTable, kFightTable});
  return data;
}

}  // namespace dotacalc::heroes

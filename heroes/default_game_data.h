// SPDX-License-Identifier: MIT
// The data set the programs ship: the tables of data/ as the build embeds
// them, read once. The window, the tool, the page's module and the tests
// hand it to the library; nothing in the library reads it by itself.
#pragma once

#include "heroes/game_data.h"

namespace dotacalc::heroes {

// The heroes of Dota 2 6.78 (July 2013) and the stat items of 6.81 (July
// 2014), read from the embedded data/heroes.tsv, data/items.tsv and
// data/versions.tsv at the first call; a table that does not say what the
// library needs throws std::logic_error there. DefaultGameData().Version().heroes
// is "Dota 2 6.78 (July 2013)".
const TGameData& DefaultGameData();

}  // namespace dotacalc::heroes

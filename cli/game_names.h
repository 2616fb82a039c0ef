// SPDX-License-Identifier: MIT
// The names given to --hero and --item, found in the game's tables or
// refused with the reason and the closest names, for a usage error.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "heroes/box_texts.h"
#include "heroes/game_data.h"

namespace dotacalc::cli {

// " (did you mean \"a\", \"b\" or \"c\"?)" for `names`, each quoted; empty
// for no names. DidYouMean({"pudge"}) is " (did you mean \"pudge\"?)".
std::string DidYouMean(const std::vector<std::string>& names);

// The hero `name` names (any spelling FindHeroes takes), or why it names
// none: empty, unknown (with the closest names), or shared by several
// heroes (with their keys). HeroNamed("Shadow Fiend") is Nevermore;
// HeroNamed("pudeg") is "no hero is named \"pudeg\" (did you mean \"pudge\"?)".
std::variant<const heroes::Hero*, std::string> HeroNamed(std::string_view name);

// The item slot `name` names (any spelling FindItems takes, ":agi" after
// Power Treads), or why it names none: empty, unknown, shared by several
// items, or an attribute after an item that takes none.
// ItemNamed("power_treads:agi") is Power Treads set to Agility;
// ItemNamed("bracer:agi") is "\"bracer:agi\": Bracer takes no attribute,
// only power_treads does (did you mean \"bracer\"?)".
std::variant<heroes::ItemChoice, std::string> ItemNamed(std::string_view name);

// Why `count` items are too many for one hero, or empty when they are not:
// TooManyItems(7) is "a hero carries at most 6 items, not 7".
std::string TooManyItems(size_t count);

}  // namespace dotacalc::cli

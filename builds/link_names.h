// SPDX-License-Identifier: MIT
// A share link's hero and items found in the game data, as the page uses
// them: a name that finds one hero or item is its key, any other is a part
// not used, with its reason from the catalogue.
#pragma once

#include <string>

#include "heroes/box_texts.h"
#include "heroes/game_data.h"
#include "rows/share_link.h"

namespace dotacalc::builds {

// The text of an item slot as a link writes it and FindItems reads it: the
// key, and ":agi" after it for Power Treads set to agility
// ("power_treads:agi").
std::string ItemChoiceText(const heroes::ItemChoice& choice);

// Finds `link`'s hero and items in `data` (any spelling FindHeroes and
// FindItems take) and writes them as keys: hero "Pudge" becomes "pudge", item "Power
// Treads:AGI" "power_treads:agi". A hero that is unknown or whose name
// several heroes share, an item that is unknown, shared or given an
// attribute it does not take, and every item after kMaxItems found ones
// are dropped and join link.ignored in link order, with the closest names
// or the heroes' names for the reason. "hero=pudeg&item=bracer" keeps
// Bracer and ignores "hero=pudeg" (UnknownHero, names {"pudge"}).
void ReadLinkNames(const heroes::TGameData& data, rows::TShareLink& link);

}  // namespace dotacalc::builds

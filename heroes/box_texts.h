// SPDX-License-Identifier: MIT
// What a hero and up to six items put in the calculator's boxes: the texts
// of the hero boxes and the exact sums of the items' bonuses, under the
// game's stacking rules, written with the separator in force.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/hero_inputs.h"
#include "heroes/game_data.h"

namespace dotacalc::heroes {

// The text of one box: box `edit` (as THeroInputTexts::Edit numbers them).
struct BoxText {
  int edit;
  std::string text;

  bool operator==(const BoxText&) const = default;
};

// The texts of the hero's boxes (kHeroBoxEdits, in that order), each real
// written with `separator` (one UTF-8 character; anything else throws
// std::invalid_argument). For Windrunner and ",": {1, "15"}, {2, "17"},
// {3, "22"}, {4, "2,5"}, {5, "1,4"}, {6, "2,6"}, {7, "150"}, {8, "1,5"},
// {10, "44"}, {11, "56"}, {12, "0"}, {13, "295"}.
std::vector<BoxText> HeroBoxTexts(const Hero& hero, std::string_view separator);

// One item slot: the item and, for an item that takes one (Power Treads),
// the attribute it is set to; without one it takes the hero's primary.
struct ItemChoice {
  const Item* item;
  std::optional<PrimaryAttribute> attribute;

  bool operator==(const ItemChoice&) const = default;
};

// What the items of a hero's slots put in the bonus boxes.
struct ItemBonuses {
  // Every box of kItemBoxEdits in that order, "0" where no item gives
  // anything: whole numbers in the integer boxes, exact decimals written
  // with the separator in Edit21 (armour) and Edit27 (mana regeneration).
  std::vector<BoxText> boxes;
  // The items whose notes name what no box holds, each once, in slot order.
  std::vector<const Item*> notedItems;
};

// The sums of the bonuses of `items` (at most kMaxItems of them, each an
// item of `data`), each
// box the sum of what every item adds plus, for each stacking group, the
// highest part among the items of that group: the boots' flat move speed,
// several Power Treads' attack speed, the Yasha family's percentage move
// speed, the magic resistance of Cloak, Hood of Defiance and Pipe of Insight,
// the armour auras of Ring of Basilius, Ring of Aquila and Vladmir's
// Offering, one aura of each kind. Power Treads without an attribute takes
// `heroPrimary`. Throws std::invalid_argument for a seventh item, a null
// item, an item of another data set, an attribute given to an item that
// takes none, or a separator that is not one UTF-8 character.
// Two Rings of Basilius with ",": Edit20 "12", Edit21 "4" (own armour 1 twice,
// the aura 2 once), Edit27 "0,65"; Ring of Basilius and Vladmir's Offering:
// Edit21 "6" (own 1, the higher aura 5), Edit27 "1,45".
ItemBonuses SumItemBonuses(const TGameData& data, std::span<const ItemChoice> items,
                           PrimaryAttribute heroPrimary, std::string_view separator);

// Writes each of `boxes` into its box of `texts`, leaving the other boxes
// alone. After WriteBoxTexts({{13, "300"}}, texts), texts.Edit(13) is "300".
void WriteBoxTexts(std::span<const BoxText> boxes, THeroInputTexts& texts);

}  // namespace dotacalc::heroes

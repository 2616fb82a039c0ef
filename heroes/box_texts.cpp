// SPDX-License-Identifier: MIT
// The hero boxes' texts and the stacking sums of the item bonuses.
#include "heroes/box_texts.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/decimal_separator.h"
#include "core/exact_decimal.h"

namespace dotacalc::heroes {
namespace {

// Throws std::invalid_argument unless `separator` is one UTF-8 character:
// "," and "·" pass, "" and ",," throw.
void CheckSeparator(std::string_view separator) {
  if (!IsSingleUtf8Character(separator)) {
    throw std::invalid_argument("a decimal separator is one UTF-8 character");
  }
}

// `text` with `separator` in place of its ".": WithSeparator("2.5", ",") is
// "2,5"; "15" stays "15".
std::string WithSeparator(std::string_view text, std::string_view separator) {
  std::string written(text);
  const size_t point = written.find('.');
  if (point != std::string::npos) written.replace(point, 1, separator);
  return written;
}

// The value of a table's number text, which the tables' reader has checked:
// ValueOf("0.65") is 0.65.
ExactDecimal ValueOf(std::string_view text) {
  const std::optional<ExactDecimal> value = ExactDecimal::Parse(text);
  if (!value) throw std::logic_error("a table number that does not read: " + std::string(text));
  return *value;
}

// The bonus box of an attribute: Edit14 strength, Edit15 agility, Edit16
// intelligence. BonusEditOf(PrimaryAttribute::Agility) is 15.
int BonusEditOf(PrimaryAttribute attribute) {
  switch (attribute) {
    case PrimaryAttribute::Strength:
      return 14;
    case PrimaryAttribute::Agility:
      return 15;
    case PrimaryAttribute::Intelligence:
      return 16;
  }
  throw std::invalid_argument("not a primary attribute");
}

// Throws std::invalid_argument for more than kMaxItems slots, a slot
// without an item, an item that is not of `data`, or an attribute given to
// an item that takes none ({Bracer, Agility}); six Iron Branches pass.
void CheckChoices(const TGameData& data, std::span<const ItemChoice> items) {
  if (items.size() > kMaxItems) {
    throw std::invalid_argument("a hero carries at most " + std::to_string(kMaxItems) + " items");
  }
  for (const ItemChoice& choice : items) {
    if (choice.item == nullptr) throw std::invalid_argument("an item slot without an item");
    if (!data.Holds(choice.item)) {
      throw std::invalid_argument(std::string(choice.item->key) + " is of another data set");
    }
    if (choice.attribute && !choice.item->TakesAttribute()) {
      throw std::invalid_argument(std::string(choice.item->key) + " takes no attribute");
    }
  }
}

// The highest part seen so far of one group in one box.
struct GroupPart {
  std::string_view group;
  int edit;
  ExactDecimal highest;
};

// Keeps `part` in `highest` when it is its group's first or highest so far:
// after Ring of Basilius's armour aura (2) and Vladmir's (5), `highest` holds
// 5 for armor_aura_unique in Edit21.
void KeepHighest(std::vector<GroupPart>& highest, const StackingPart& part) {
  const ExactDecimal value = ValueOf(part.value);
  for (GroupPart& seen : highest) {
    if (seen.group == part.group && seen.edit == part.edit) {
      seen.highest = std::max(seen.highest, value);
      return;
    }
  }
  highest.push_back({part.group, part.edit, value});
}

}  // namespace

std::vector<BoxText> HeroBoxTexts(const Hero& hero, std::string_view separator) {
  CheckSeparator(separator);
  std::vector<BoxText> boxes;
  for (int edit : kHeroBoxEdits) {
    boxes.push_back({edit, WithSeparator(hero.boxes[edit - 1], separator)});
  }
  return boxes;
}

ItemBonuses SumItemBonuses(const TGameData& data, std::span<const ItemChoice> items,
                           PrimaryAttribute heroPrimary, std::string_view separator) {
  CheckSeparator(separator);
  CheckChoices(data, items);
  std::array<ExactDecimal, kHeroInputTextCount> sums{};
  std::vector<GroupPart> highest;
  ItemBonuses bonuses;
  for (const ItemChoice& choice : items) {
    const Item& item = *choice.item;
    for (int edit : kItemBoxEdits) sums[edit - 1] = sums[edit - 1] + ValueOf(item.boxes[edit - 1]);
    for (const StackingPart& part : item.stackingParts) {
      sums[part.edit - 1] = sums[part.edit - 1] - ValueOf(part.value);
      KeepHighest(highest, part);
    }
    if (item.TakesAttribute()) {
      const int edit = BonusEditOf(choice.attribute.value_or(heroPrimary));
      sums[edit - 1] = sums[edit - 1] + ValueOf(item.chosenAttributeBonus);
    }
    std::vector<const Item*>& noted = bonuses.notedItems;
    if (!item.notesEn.empty() && std::find(noted.begin(), noted.end(), &item) == noted.end()) {
      noted.push_back(&item);
    }
  }
  for (const GroupPart& part : highest) sums[part.edit - 1] = sums[part.edit - 1] + part.highest;
  for (int edit : kItemBoxEdits) bonuses.boxes.push_back({edit, sums[edit - 1].Text(separator)});
  return bonuses;
}

void WriteBoxTexts(std::span<const BoxText> boxes, THeroInputTexts& texts) {
  for (const BoxText& box : boxes) texts.Edit(box.edit) = box.text;
}

}  // namespace dotacalc::heroes

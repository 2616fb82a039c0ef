// SPDX-License-Identifier: MIT
// The game's heroes (Dota 2 6.78, July 2013) and stat items (6.81, July
// 2014), compiled in from data/heroes.tsv and data/items.tsv: their names,
// the texts they put in the calculator's boxes, and their notes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/hero_inputs.h"

namespace dotacalc::heroes {

// The data's versions, as players should read them.
inline constexpr std::string_view kHeroDataVersion = "Dota 2 6.78 (July 2013)";
inline constexpr std::string_view kItemDataVersion = "6.81 (July 2014)";

// The boxes a hero fills, in box order (the level and Edit9, Edit14..Edit28
// are left alone).
inline constexpr std::array<int, 12> kHeroBoxEdits = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13};

// The bonus boxes the items fill, in box order (Edit28, the skills' magic
// resistance, is left alone).
inline constexpr std::array<int, 15> kItemBoxEdits = {9,  14, 15, 16, 17, 18, 19, 20,
                                                      21, 22, 23, 24, 25, 26, 27};

// The most items a hero carries: the inventory's six slots.
inline constexpr size_t kMaxItems = 6;

// One hero. Every text is UTF-8 and lives as long as the program.
struct Hero {
  std::string_view key;                   // "windrunner", the hero file's name
  std::string_view nameEn;                // "Windranger"
  std::string_view nameZh;                // "风行者"
  std::string_view nameZhClassic;         // the classic map's: "屠夫" for Pudge ("帕吉")
  std::vector<std::string_view> aliases;  // {"WR", "白弓", "Windrunner"}
  PrimaryAttribute primary;
  // boxes[n - 1] is box n's text with "." for a real ("2.5"), for every box
  // of kHeroBoxEdits; empty for the others. HeroBoxTexts writes them with
  // another separator.
  std::array<std::string_view, kHeroInputTextCount> boxes;
  // What the report cannot show (a base regeneration or magic resistance
  // other than the report's constants), a sentence; empty for most heroes.
  std::string_view notesEn;
  std::string_view notesZh;
  std::string_view source;       // "Dota 2 6.78 (July 2013), npc_heroes-2013-07.txt block ..."
  std::string_view namesSource;  // where the names and aliases come from
};

// A part of an item's bonus to one box that stacks with a group instead of
// adding up: of all the parts of one group, the highest counts, once.
struct StackingPart {
  std::string_view group;  // "boots_ms", "armor_aura_unique", "headdress_aura", ...
  int edit;                // the box, 23 for the boots' move speed
  std::string_view value;  // its part of the item's bonus to that box, "50"
};

// One item. Every text is UTF-8 and lives as long as the program.
struct Item {
  std::string_view key;     // "bracer", the item file's name without "item_"
  std::string_view nameEn;  // "Bracer"; "Necronomicon (level 2)" for a second level
  std::string_view nameZh;  // "护腕"
  int32_t cost;             // gold, 525 for Bracer
  // The bonus to the attribute the player sets, "8" for Power Treads; empty
  // for every item that takes no attribute.
  std::string_view chosenAttributeBonus;
  // boxes[n - 1] is what one of the item alone gives box n, with "." for a
  // real ("0.65"), its auras on its carrier included, for every box of
  // kItemBoxEdits ("0" where it gives nothing); empty for the others.
  std::array<std::string_view, kHeroInputTextCount> boxes;
  // The parts of those bonuses that stack by group; the rest of each box adds.
  std::vector<StackingPart> stackingParts;
  // The passive effects no box holds (evasion, lifesteal, critical strikes,
  // Heart of Tarrasque's regeneration, ...), a sentence; empty for most items.
  std::string_view notesEn;
  std::string_view notesZh;
  std::string_view source;

  // True for an item whose attribute the player sets (Power Treads).
  bool TakesAttribute() const { return !chosenAttributeBonus.empty(); }
};

// Every hero in the hero file's order. Heroes()[0].key is "antimage". The
// first call reads the compiled tables; a table that does not say what the
// library needs throws std::logic_error there.
const std::vector<Hero>& Heroes();

// Every item in the curated table's order. Items()[0].key is "blades_of_attack".
const std::vector<Item>& Items();

// The hero or item of exactly that key, or nullptr. HeroByKey("pudge")->nameEn
// is "Pudge"; HeroByKey("Pudge") is nullptr (FindHeroes takes any spelling).
const Hero* HeroByKey(std::string_view key);
const Item* ItemByKey(std::string_view key);

// The tables' word for a primary attribute, as the ":agi" after Power
// Treads takes it: "str", "agi", "int". AttributeKey(PrimaryAttribute::Agility)
// is "agi".
std::string_view AttributeKey(PrimaryAttribute attribute);

}  // namespace dotacalc::heroes

// SPDX-License-Identifier: MIT
// A data set of the game, TGameData: its heroes and stat items read from the
// texts of its tables (as data/ holds them: heroes.tsv, items.tsv,
// versions.tsv, items-fight.tsv), their names, what items do in a fight, the texts they put in the
// calculator's boxes, their notes, and the patches they come from. Every part of the library that
// needs heroes or items is handed one; DefaultGameData (heroes/default_game_data.h) is the one the
// programs ship.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hero_inputs.h"
#include "heroes/skill_table.h"
#include "heroes/text_table.h"

namespace dotacalc::heroes {

// The boxes a hero fills, in box order (the level and Edit9, Edit14..Edit28
// are left alone).
inline constexpr std::array<int, 12> kHeroBoxEdits = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13};

// The bonus boxes the items fill, in box order (Edit28, the skills' magic
// resistance, is left alone).
inline constexpr std::array<int, 15> kItemBoxEdits = {9,  14, 15, 16, 17, 18, 19, 20,
                                                      21, 22, 23, 24, 25, 26, 27};

// The most items a hero carries: the inventory's six slots.
inline constexpr size_t kMaxItems = 6;

// One hero. Every text is UTF-8 and a view into its data set's tables.
struct Hero {
  std::string_view key;                   // "windrunner", the hero file's name
  std::string_view nameEn;                // "Windranger"
  std::string_view nameZh;                // "风行者"
  std::string_view nameZhClassic;         // the classic map's: "屠夫" for Pudge ("帕吉")
  std::vector<std::string_view> aliases;  // {"WR", "白弓", "Windrunner"}
  // The pinyin of the Chinese names and aliases, written by the import:
  // in full ({"zhuzai", "jiansheng"} for Juggernaut) and as initials
  // ({"zz", "js"}).
  std::vector<std::string_view> pinyin;
  std::vector<std::string_view> pinyinInitials;
  PrimaryAttribute primary;
  // boxes[n - 1] is box n's text with "." for a real ("2.5"), for every box
  // of kHeroBoxEdits; empty for the others. HeroBoxTexts writes them with
  // another separator.
  std::array<std::string_view, kHeroInputTextCount> boxes;
  // The hero's own base hit-point regeneration as the hero file gives it
  // ("2" for Axe, "0.25" for most), which the report counts as 0.25; empty
  // when the table has no such column.
  std::string_view baseHpRegen;
  // Whether the hero attacks in melee; true when the table has no "attack"
  // column.
  bool melee = true;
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

// Whose attacks an item's fight effect is for.
enum class AttackerKind : uint8_t { Both, Melee, Ranged };

// A chance of an effect in percent with its size, both whole numbers as
// items-fight.tsv writes them: Crystalys's crit {20, 175} (x1.75), Vanguard's
// block for melee heroes {80, 40}, Monkey King Bar's proc {35, 100}.
struct ChanceEffect {
  int32_t chancePct;
  int32_t amount;
};

// What one row of items-fight.tsv says an item does in a fight beyond its
// boxes, for the attackers of `kind`. An effect the item lacks is absent.
struct ItemFightEffect {
  AttackerKind kind = AttackerKind::Both;
  std::optional<ChanceEffect> crit;   // multiplier in percent of the attack
  std::optional<int32_t> evasionPct;  // % of attacks evaded
  bool trueStrike = false;            // its carrier's attacks cannot miss
  std::optional<int32_t> lifestealPct;
  bool lifestealOrb = false;            // a unique attack modifier (one works)
  std::optional<ChanceEffect> block;    // damage removed, on a chance
  std::optional<ChanceEffect> proc;     // magical damage on a chance
  std::vector<std::string_view> named;  // named, not counted: "bash", "cleave", ...
  bool uncertain = false;               // a rule of it the data marks uncertain

  // True when the effect is for an attacker that is `melee` (or not).
  bool For(bool melee) const {
    return kind == AttackerKind::Both || (kind == AttackerKind::Melee) == melee;
  }
};

// One item. Every text is UTF-8 and a view into its data set's tables.
struct Item {
  std::string_view key;                   // "bracer", the item file's name without "item_"
  std::string_view nameEn;                // "Bracer"; "Necronomicon (level 2)" for a second level
  std::string_view nameZh;                // "护腕"
  std::string_view nameZhClassic;         // the classic map's where it differs, "艺人面罩"
  std::vector<std::string_view> aliases;  // {"BKB", "黑皇"} for Black King Bar
  std::vector<std::string_view> pinyin;   // {"heihuangzhang", "heihuang"}
  std::vector<std::string_view> pinyinInitials;  // {"hhz", "hh"}
  int32_t cost;                                  // gold, 525 for Bracer
  // The bonus to the attribute the player sets, "8" for Power Treads; empty
  // for every item that takes no attribute.
  std::string_view chosenAttributeBonus;
  // boxes[n - 1] is what one of the item alone gives box n, with "." for a
  // real ("0.65"), its auras on its carrier included, for every box of
  // kItemBoxEdits ("0" where it gives nothing); empty for the others.
  std::array<std::string_view, kHeroInputTextCount> boxes;
  // The parts of those bonuses that stack by group; the rest of each box adds.
  std::vector<StackingPart> stackingParts;
  // What it does in a fight that no box holds (crits, evasion, block, ...):
  // one effect for every attacker or one for melee and one for ranged; none
  // for most items.
  std::vector<ItemFightEffect> fight;
  // The passive effects no box holds (evasion, lifesteal, critical strikes,
  // Heart of Tarrasque's regeneration, ...), a sentence; empty for most items.
  std::string_view notesEn;
  std::string_view notesZh;
  std::string_view source;
  std::string_view namesSource;  // where the names and aliases come from

  // True for an item whose attribute the player sets (Power Treads).
  bool TakesAttribute() const { return !chosenAttributeBonus.empty(); }
};

// The patches a data set's heroes and items come from, as players should
// read them: "Dota 2 6.78 (July 2013)" and "6.81 (July 2014)" for the
// shipped one.
struct GameDataVersion {
  std::string_view heroes;
  std::string_view items;
};

// The tables a data set is read from, each a table of cells as
// heroes/text_table.h holds them: the rows of heroes.tsv, items.tsv and
// versions.tsv (the columns "table" and "version", a row each for "heroes"
// and "items"), skills.tsv and items-fight.tsv; a data set without skills
// leaves `skills` a table of no columns, and one may leave out the fight
// table (no columns: no item does anything in a fight beyond its boxes).
struct GameDataTables {
  TextTable heroes;
  TextTable items;
  TextTable versions;
  TextTable skills{};
  TextTable fight{};
};

// What a spelling is: a name (key, English, Chinese, classic Chinese, an
// alias), the full pinyin of a Chinese one ("jiansheng"), or its initials
// ("js"). A search prefers them in that order.
enum class SpellingKind { Name, Pinyin, PinyinInitials };

// One spelling of a hero's or an item's name as the searches compare it
// (FoldName of name_search.h), and whose it is.
struct NameSpelling {
  std::string folded;
  std::u32string points;  // the code points of `folded`, for the closest names
  std::string_view written;
  size_t index;  // into Heroes() or Items()
  SpellingKind kind = SpellingKind::Name;
};

// A data set of the game: its heroes, its items, the heroes' skills, the
// heroes' and items' spellings for the searches, and its version labels (the
// columns of the other names and of the pinyin may be absent: an older
// table's entries have none). Every text is a view into the tables it was
// read from, which must outlive it. It moves but does not copy, so that a
// Hero* or an Item* names one data set's entry.
class TGameData {
 public:
  // Reads and checks the tables: every number is what its box reads, every
  // stacking part fits its box's total. A table that does not say what the
  // library needs (a missing column or version row, a bad number) throws
  // std::logic_error naming the table, the row's key and what is wrong:
  // "items.tsv, bracer: Edit14 'x' is not a number of its box".
  explicit TGameData(const GameDataTables& tables);

  TGameData(TGameData&&) = default;
  TGameData& operator=(TGameData&&) = default;
  TGameData(const TGameData&) = delete;
  TGameData& operator=(const TGameData&) = delete;

  // Every hero in the hero table's order: for the shipped data set,
  // Heroes()[0].key is "antimage".
  const std::vector<Hero>& Heroes() const { return heroes_; }

  // Every item in the item table's order: for the shipped data set,
  // Items()[0].key is "blades_of_attack".
  const std::vector<Item>& Items() const { return items_; }

  // The patches of the heroes and the items.
  const GameDataVersion& Version() const { return version_; }

  // The hero or item of exactly that key, or nullptr. HeroByKey("pudge")->nameEn
  // is "Pudge"; HeroByKey("Pudge") is nullptr (FindHeroes takes any spelling).
  const Hero* HeroByKey(std::string_view key) const;
  const Item* ItemByKey(std::string_view key) const;

  // True when `item` is one of Items(), not another data set's.
  bool Holds(const Item* item) const;

  // Every ability of the skill table in its order: for the shipped data
  // set, Skills()[0].key is "attribute_bonus".
  const std::vector<Skill>& Skills() const { return skills_; }

  // The abilities `hero` has, in the table's order: its own and every
  // "base" one it is not excepted from. Dragon Knight's are Attribute Bonus,
  // Dragon Blood and Elder Dragon Form; Invoker has no Attribute Bonus.
  std::vector<const Skill*> SkillsOf(const Hero& hero) const;

  // Every spelling of every hero and item (key, English, Chinese, classic
  // Chinese, aliases, then the pinyin in full and as initials), folded once
  // here for the searches of name_search.h, in table order.
  const std::vector<NameSpelling>& HeroSpellings() const { return heroSpellings_; }
  const std::vector<NameSpelling>& ItemSpellings() const { return itemSpellings_; }

 private:
  std::vector<Hero> heroes_;
  std::vector<Item> items_;
  std::vector<Skill> skills_;
  GameDataVersion version_;
  std::vector<NameSpelling> heroSpellings_;
  std::vector<NameSpelling> itemSpellings_;
};

// The tables' word for a primary attribute, as the ":agi" after Power
// Treads takes it: "str", "agi", "int". AttributeKey(PrimaryAttribute::Agility)
// is "agi".
std::string_view AttributeKey(PrimaryAttribute attribute);

}  // namespace dotacalc::heroes

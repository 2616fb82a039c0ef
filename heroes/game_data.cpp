// SPDX-License-Identifier: MIT
// A data set read from its tables, every number checked to be what its box
// reads, so that a bad table fails at once; the spellings folded once.
#include "heroes/game_data.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/exact_decimal.h"
#include "heroes/name_search.h"

namespace dotacalc::heroes {
namespace {

// The hero of the abilities every hero has (Attribute Bonus).
constexpr std::string_view kBaseHero = "base";

constexpr std::array<PrimaryAttribute, 3> kAttributes = {
    PrimaryAttribute::Strength, PrimaryAttribute::Agility, PrimaryAttribute::Intelligence};

// Throws the std::logic_error of a table that does not say what the library
// needs: Fail("items.tsv", "bracer", "...") says "items.tsv, bracer: ...".
[[noreturn]] void Fail(std::string_view table, std::string_view key, const std::string& what) {
  throw std::logic_error(std::string(table) + ", " + std::string(key) + ": " + what);
}

// The pieces of `text` between `separator`s; none for an empty text.
// Split("a;b", ';') is {"a", "b"}.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const size_t end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return pieces;
}

// The column of box `edit`: "Edit12".
std::string BoxColumn(int edit) { return "Edit" + std::to_string(edit); }

// True when box `edit` holds a real (a growth, the attack interval, armour):
// IsRealBox(4) is true, IsRealBox(1) false.
bool IsRealBox(int edit) { return HeroInputFieldOfEdit(edit).realField != nullptr; }

// Checks that `text` reads as box `edit` needs: a whole number for an
// integer box, a decimal for a real one; "1.5" passes in Edit27 and throws
// in Edit25.
void CheckBoxText(std::string_view table, std::string_view key, int edit, std::string_view text) {
  const std::optional<ExactDecimal> value = ExactDecimal::Parse(text);
  if (!value || (!IsRealBox(edit) && !value->IsWhole())) {
    Fail(table, key, BoxColumn(edit) + " '" + std::string(text) + "' is not a number of its box");
  }
}

// A whole number of the tables: "525" is 525; "5.5" and "" throw.
int32_t WholeNumber(std::string_view table, std::string_view key, std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    Fail(table, key, "'" + std::string(text) + "' is not a whole number");
  }
  return value;
}

// The primary attribute of heroes.tsv's word for it: "agi" is Agility;
// any other word throws.
PrimaryAttribute AttributeOfKey(std::string_view key, std::string_view text) {
  for (PrimaryAttribute attribute : kAttributes) {
    if (AttributeKey(attribute) == text) return attribute;
  }
  Fail("heroes.tsv", key, "unknown primary attribute '" + std::string(text) + "'");
}

// One StackingPart from "group:EditN=value": "boots_ms:Edit23=50" is
// {"boots_ms", 23, "50"}; a part of a box no item fills throws.
StackingPart ReadStackingPart(std::string_view key, std::string_view text, const Item& item) {
  const size_t colon = text.find(":Edit");
  const size_t equals = text.find('=');
  if (colon == std::string_view::npos || equals == std::string_view::npos || equals < colon) {
    Fail("items.tsv", key, "stacking part '" + std::string(text) + "' is not group:EditN=value");
  }
  StackingPart part{text.substr(0, colon), 0, text.substr(equals + 1)};
  part.edit = WholeNumber("items.tsv", key, text.substr(colon + 5, equals - colon - 5));
  if (item.boxes.at(part.edit - 1).empty()) Fail("items.tsv", key, "stacking on a box of no item");
  CheckBoxText("items.tsv", key, part.edit, part.value);
  return part;
}

// Checks that the stacking parts of each box of `item` sum to no more than
// the box's total, so that what adds up is never negative: Ring of
// Basilius's Edit21 3 with its aura part 2 passes, a part of 4 would throw.
void CheckPartsFitTotals(const Item& item) {
  for (int edit : kItemBoxEdits) {
    ExactDecimal rest = *ExactDecimal::Parse(item.boxes[edit - 1]);
    for (const StackingPart& part : item.stackingParts) {
      if (part.edit == edit) rest = rest - *ExactDecimal::Parse(part.value);
    }
    if (rest < ExactDecimal()) Fail("items.tsv", item.key, BoxColumn(edit) + " parts exceed it");
  }
}

// The pieces of row `row`'s cell in the column named `name`, split at ";";
// none when the table has no such column. Names(table, 0, "aliases") of
// Windrunner is {"WR", "白弓", "Windrunner"}.
std::vector<std::string_view> Names(const TextTable& table, size_t row, std::string_view name) {
  try {
    return Split(table.Cell(row, table.ColumnOf(name)), ';');
  } catch (const std::out_of_range&) {
    return {};
  }
}

// Row `row`'s cell in the column named `name`, or "" when there is none.
std::string_view OptionalCell(const TextTable& table, size_t row, std::string_view name) {
  try {
    return table.Cell(row, table.ColumnOf(name));
  } catch (const std::out_of_range&) {
    return {};
  }
}

constexpr size_t kNoColumn = static_cast<size_t>(-1);

// The column `name` of `table`, or kNoColumn when it has none.
size_t OptionalColumn(const TextTable& table, std::string_view name) {
  for (size_t column = 0; column < table.columns; ++column) {
    if (table.cells[column] == name) return column;
  }
  return kNoColumn;
}

// Every row of heroes.tsv as a Hero, its numbers checked; a missing column
// or a number its box cannot read throws std::logic_error.
std::vector<Hero> ReadHeroes(const TextTable& table) {
  const size_t key = table.ColumnOf("key"), nameEn = table.ColumnOf("name_en"),
               nameZh = table.ColumnOf("name_zh"), classic = table.ColumnOf("name_zh_classic"),
               aliases = table.ColumnOf("aliases"), primary = table.ColumnOf("primary"),
               notesEn = table.ColumnOf("notes_en"), notesZh = table.ColumnOf("notes_zh"),
               source = table.ColumnOf("source"), namesSource = table.ColumnOf("names_source");
  const size_t regen = OptionalColumn(table, "hp_regen"), attack = OptionalColumn(table, "attack");
  std::vector<Hero> heroes;
  for (size_t row = 0; row < table.RowCount(); ++row) {
    Hero hero{table.Cell(row, key),
              table.Cell(row, nameEn),
              table.Cell(row, nameZh),
              table.Cell(row, classic),
              Split(table.Cell(row, aliases), ';'),
              Names(table, row, "pinyin"),
              Names(table, row, "pinyin_initials"),
              AttributeOfKey(table.Cell(row, key), table.Cell(row, primary)),
              {},
              {},
              true,
              table.Cell(row, notesEn),
              table.Cell(row, notesZh),
              table.Cell(row, source),
              table.Cell(row, namesSource)};
    if (attack != kNoColumn) {
      const std::string_view kind = table.Cell(row, attack);
      if (kind != "melee" && kind != "ranged") {
        Fail("heroes.tsv", hero.key, "attack '" + std::string(kind) + "' is not melee or ranged");
      }
      hero.melee = kind == "melee";
    }
    if (regen != kNoColumn) {
      hero.baseHpRegen = table.Cell(row, regen);
      CheckBoxText("heroes.tsv", hero.key, 8, hero.baseHpRegen);
    }
    for (int edit : kHeroBoxEdits) {
      hero.boxes[edit - 1] = table.Cell(row, table.ColumnOf(BoxColumn(edit)));
      CheckBoxText("heroes.tsv", hero.key, edit, hero.boxes[edit - 1]);
    }
    heroes.push_back(std::move(hero));
  }
  return heroes;
}

// Every row of items.tsv as an Item, its numbers and stacking parts
// checked; a missing column or a bad cell throws std::logic_error.
std::vector<Item> ReadItems(const TextTable& table) {
  const size_t key = table.ColumnOf("key"), nameEn = table.ColumnOf("name_en"),
               nameZh = table.ColumnOf("name_zh"), cost = table.ColumnOf("cost"),
               chosen = table.ColumnOf("chosen_attribute"), stacking = table.ColumnOf("stacking"),
               notesEn = table.ColumnOf("notes_en"), notesZh = table.ColumnOf("notes_zh"),
               source = table.ColumnOf("source");
  std::vector<Item> items;
  for (size_t row = 0; row < table.RowCount(); ++row) {
    Item item{table.Cell(row, key),
              table.Cell(row, nameEn),
              table.Cell(row, nameZh),
              OptionalCell(table, row, "name_zh_classic"),
              Names(table, row, "aliases"),
              Names(table, row, "pinyin"),
              Names(table, row, "pinyin_initials"),
              WholeNumber("items.tsv", table.Cell(row, key), table.Cell(row, cost)),
              table.Cell(row, chosen),
              {},
              {},
              {},
              table.Cell(row, notesEn),
              table.Cell(row, notesZh),
              table.Cell(row, source),
              OptionalCell(table, row, "names_source")};
    if (item.TakesAttribute()) WholeNumber("items.tsv", item.key, item.chosenAttributeBonus);
    for (int edit : kItemBoxEdits) {
      item.boxes[edit - 1] = table.Cell(row, table.ColumnOf(BoxColumn(edit)));
      CheckBoxText("items.tsv", item.key, edit, item.boxes[edit - 1]);
    }
    for (std::string_view part : Split(table.Cell(row, stacking), ';')) {
      item.stackingParts.push_back(ReadStackingPart(item.key, part, item));
    }
    CheckPartsFitTotals(item);
    items.push_back(std::move(item));
  }
  return items;
}

// A whole number of items-fight.tsv, or nothing for an empty cell: "35" is
// 35; "3.5" throws.
std::optional<int32_t> FightNumber(std::string_view key, std::string_view text) {
  if (text.empty()) return std::nullopt;
  return WholeNumber("items-fight.tsv", key, text);
}

// A chance and its size, both given or both empty: ("25", "240") is {25,
// 240}; one without the other throws.
std::optional<ChanceEffect> FightChance(std::string_view key, std::string_view chance,
                                        std::string_view amount) {
  const std::optional<int32_t> pct = FightNumber(key, chance);
  const std::optional<int32_t> size = FightNumber(key, amount);
  if (pct.has_value() != size.has_value())
    Fail("items-fight.tsv", key, "a chance without its size");
  if (!pct) return std::nullopt;
  if (*pct < 0 || *pct > 100) Fail("items-fight.tsv", key, "a chance beyond 0 to 100");
  return ChanceEffect{*pct, *size};
}

// "yes" or "no" of items-fight.tsv; any other word throws.
bool FightFlag(std::string_view key, std::string_view text) {
  if (text != "yes" && text != "no")
    Fail("items-fight.tsv", key, "'" + std::string(text) + "' is not yes or no");
  return text == "yes";
}

// Every row of items-fight.tsv joined to its item; a row of an item the
// items lack, a kind other than both, melee or ranged, or a bad number
// throws std::logic_error. A table of no columns joins nothing.
void ReadFightEffects(const TextTable& table, std::vector<Item>& items) {
  if (table.columns == 0) return;
  const size_t key = table.ColumnOf("key"), kind = table.ColumnOf("kind"),
               critChance = table.ColumnOf("crit_chance"),
               critMultiplier = table.ColumnOf("crit_multiplier"),
               evasion = table.ColumnOf("evasion_pct"), trueStrike = table.ColumnOf("true_strike"),
               lifesteal = table.ColumnOf("lifesteal_pct"), orb = table.ColumnOf("lifesteal_orb"),
               block = table.ColumnOf("damage_block"),
               blockChance = table.ColumnOf("damage_block_chance"),
               procDamage = table.ColumnOf("proc_damage"),
               procChance = table.ColumnOf("proc_chance"), named = table.ColumnOf("named"),
               uncertain = table.ColumnOf("uncertain");
  for (size_t row = 0; row < table.RowCount(); ++row) {
    const std::string_view itemKey = table.Cell(row, key);
    const auto item = std::find_if(items.begin(), items.end(),
                                   [itemKey](const Item& each) { return each.key == itemKey; });
    if (item == items.end()) Fail("items-fight.tsv", itemKey, "not an item of items.tsv");
    ItemFightEffect effect;
    const std::string_view kindText = table.Cell(row, kind);
    if (kindText == "melee") {
      effect.kind = AttackerKind::Melee;
    } else if (kindText == "ranged") {
      effect.kind = AttackerKind::Ranged;
    } else if (kindText != "both") {
      Fail("items-fight.tsv", itemKey,
           "kind '" + std::string(kindText) + "' is not both, melee or ranged");
    }
    effect.crit =
        FightChance(itemKey, table.Cell(row, critChance), table.Cell(row, critMultiplier));
    effect.evasionPct = FightNumber(itemKey, table.Cell(row, evasion));
    effect.trueStrike = FightFlag(itemKey, table.Cell(row, trueStrike));
    effect.lifestealPct = FightNumber(itemKey, table.Cell(row, lifesteal));
    effect.lifestealOrb = FightFlag(itemKey, table.Cell(row, orb));
    effect.block = FightChance(itemKey, table.Cell(row, blockChance), table.Cell(row, block));
    effect.proc = FightChance(itemKey, table.Cell(row, procChance), table.Cell(row, procDamage));
    effect.named = Split(table.Cell(row, named), ';');
    effect.uncertain = FightFlag(itemKey, table.Cell(row, uncertain));
    item->fight.push_back(std::move(effect));
  }
}

// Reads the items and joins their fight effects.
std::vector<Item> ReadItemsWithFight(const GameDataTables& tables) {
  std::vector<Item> items = ReadItems(tables.items);
  ReadFightEffects(tables.fight, items);
  return items;
}

// The version label of `name` ("heroes", "items") in versions.tsv; a
// missing or empty one throws.
std::string_view VersionOf(const TextTable& table, std::string_view name) {
  const size_t tableColumn = table.ColumnOf("table"), version = table.ColumnOf("version");
  for (size_t row = 0; row < table.RowCount(); ++row) {
    if (table.Cell(row, tableColumn) != name) continue;
    if (table.Cell(row, version).empty()) break;
    return table.Cell(row, version);
  }
  Fail("versions.tsv", name, "no version label");
}

// Appends every spelling of entry `index`: its names, then the full
// pinyin, then the initials, each folded. Windrunner gives "windrunner",
// "windranger", "风行者", "风行者", "wr", "白弓", "windrunner", "fengxingzhe",
// "baigong", "fxz", "bg".
void AppendSpellings(std::vector<NameSpelling>& spellings, size_t index,
                     const std::vector<std::string_view>& names,
                     const std::vector<std::string_view>& pinyin,
                     const std::vector<std::string_view>& initials) {
  const std::pair<const std::vector<std::string_view>*, SpellingKind> kinds[] = {
      {&names, SpellingKind::Name},
      {&pinyin, SpellingKind::Pinyin},
      {&initials, SpellingKind::PinyinInitials}};
  for (const auto& [written, kind] : kinds) {
    for (std::string_view name : *written) {
      if (name.empty()) continue;
      std::string folded = FoldName(name);
      std::u32string points = CodePoints(folded);
      spellings.push_back({std::move(folded), std::move(points), name, index, kind});
    }
  }
}

// Every spelling of the heroes: key, English, Chinese, classic Chinese,
// aliases, pinyin, initials.
std::vector<NameSpelling> HeroSpellingsOf(const std::vector<Hero>& heroes) {
  std::vector<NameSpelling> spellings;
  for (size_t index = 0; index < heroes.size(); ++index) {
    const Hero& hero = heroes[index];
    std::vector<std::string_view> names = {hero.key, hero.nameEn, hero.nameZh, hero.nameZhClassic};
    names.insert(names.end(), hero.aliases.begin(), hero.aliases.end());
    AppendSpellings(spellings, index, names, hero.pinyin, hero.pinyinInitials);
  }
  return spellings;
}

// Every spelling of the items: key, English, Chinese, classic Chinese,
// aliases, pinyin, initials. Bracer gives "bracer", "bracer", "护腕",
// "huwan", "hw".
std::vector<NameSpelling> ItemSpellingsOf(const std::vector<Item>& items) {
  std::vector<NameSpelling> spellings;
  for (size_t index = 0; index < items.size(); ++index) {
    const Item& item = items[index];
    std::vector<std::string_view> names = {item.key, item.nameEn, item.nameZh, item.nameZhClassic};
    names.insert(names.end(), item.aliases.begin(), item.aliases.end());
    AppendSpellings(spellings, index, names, item.pinyin, item.pinyinInitials);
  }
  return spellings;
}

// The entry of exactly that key in `entries`, or nullptr.
template <typename Entry>
const Entry* EntryByKey(const std::vector<Entry>& entries, std::string_view key) {
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [key](const Entry& entry) { return entry.key == key; });
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

TGameData::TGameData(const GameDataTables& tables)
    : heroes_(ReadHeroes(tables.heroes)),
      items_(ReadItemsWithFight(tables)),
      skills_(ReadSkills(tables.skills)),
      version_{VersionOf(tables.versions, "heroes"), VersionOf(tables.versions, "items")},
      heroSpellings_(HeroSpellingsOf(heroes_)),
      itemSpellings_(ItemSpellingsOf(items_)) {}

const Hero* TGameData::HeroByKey(std::string_view key) const { return EntryByKey(heroes_, key); }

const Item* TGameData::ItemByKey(std::string_view key) const { return EntryByKey(items_, key); }

bool TGameData::Holds(const Item* item) const {
  return std::any_of(items_.begin(), items_.end(),
                     [item](const Item& held) { return &held == item; });
}

std::vector<const Skill*> TGameData::SkillsOf(const Hero& hero) const {
  std::vector<const Skill*> skills;
  for (const Skill& skill : skills_) {
    const bool excepted = std::find(skill.exceptHeroes.begin(), skill.exceptHeroes.end(),
                                    hero.key) != skill.exceptHeroes.end();
    if (skill.hero == hero.key || (skill.hero == kBaseHero && !excepted)) skills.push_back(&skill);
  }
  return skills;
}

std::string_view AttributeKey(PrimaryAttribute attribute) {
  switch (attribute) {
    case PrimaryAttribute::Strength:
      return "str";
    case PrimaryAttribute::Agility:
      return "agi";
    case PrimaryAttribute::Intelligence:
      return "int";
  }
  throw std::invalid_argument("not a primary attribute");
}

}  // namespace dotacalc::heroes

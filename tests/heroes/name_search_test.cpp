// SPDX-License-Identifier: MIT
// Heroes and items found by what players type: keys, English names in any
// case, Chinese and classic Chinese names, aliases, pinyin, Power Treads'
// attribute; misspelt and empty names; the search field's order and what it
// offers and chooses; the shared table of names.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "heroes/default_game_data.h"
#include "heroes/name_search.h"
#include "tests/heroes/name_table.h"

namespace dotacalc::heroes {
namespace {

// The keys of what a look-up found, in its order: {"juggernaut", "beastmaster"}.
std::vector<std::string_view> KeysOf(const std::vector<const Hero*>& heroes) {
  std::vector<std::string_view> keys;
  for (const Hero* hero : heroes) keys.push_back(hero->key);
  return keys;
}

std::vector<std::string_view> KeysOf(const ItemLookup& lookup) {
  std::vector<std::string_view> keys;
  for (const ItemChoice& choice : lookup.matches) keys.push_back(choice.item->key);
  return keys;
}

using Keys = std::vector<std::string_view>;

TEST(FindHeroes, EveryKindOfName) {
  const struct {
    std::string_view name;
    Keys keys;
  } cases[] = {
      {"windrunner", {"windrunner"}},   // the key
      {"Windranger", {"windrunner"}},   // the English name
      {"风行者", {"windrunner"}},       // the Chinese name
      {"Anti-Mage", {"antimage"}},      // English, as written
      {"anti-mage", {"antimage"}},      // in another case
      {"ANTI MAGE", {"antimage"}},      // a space for the hyphen
      {"shadow fiend", {"nevermore"}},  // a hero whose key is another name
      {"nevermore", {"nevermore"}},
      {"影魔", {"nevermore"}},
      {"屠夫", {"pudge"}},    // the classic Chinese name
      {"帕吉", {"pudge"}},    // the modern one
      {"SF", {"nevermore"}},  // an alias
      {"sf", {"nevermore"}},
      {"蓝猫", {"storm_spirit"}},              // a nickname
      {"Stealth Assassin", {"riki"}},          // a classic title
      {"BM", {"juggernaut", "beastmaster"}},   // an alias of two heroes gives both
      {"NA", {"nyx_assassin", "naga_siren"}},  // "NA" and "Na", in table order
      {"  pudge  ", {"pudge"}},                // spaces around
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(KeysOf(FindHeroes(DefaultGameData(), c.name)), c.keys);
  }
}

TEST(FindHeroes, MisspeltAndEmptyNamesFindNone) {
  for (std::string_view name : {"", " ", "pudeg", "风行", "windrunner2", "bracer"}) {
    SCOPED_TRACE(std::string(name));
    EXPECT_TRUE(FindHeroes(DefaultGameData(), name).empty());
  }
}

TEST(ClosestHeroNames, OffersWhatTheMisspeltNameMeant) {
  const struct {
    std::string_view given;
    std::string_view first;  // the closest name offered
  } cases[] = {
      {"pudeg", "pudge"},                 // two letters swapped
      {"windrunnr", "windrunner"},        // one left out
      {"Shadow Fiends", "Shadow Fiend"},  // the English name, as the tables spell it
      {"风行", "风行者"},                 // Chinese, one character short
      {"antimagee", "antimage"},
      {"crystal", "crystal_maiden"},  // the start of a name
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.given));
    const std::vector<std::string> names = ClosestHeroNames(DefaultGameData(), c.given);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), c.first);
    EXPECT_LE(names.size(), 3u);
  }
  EXPECT_TRUE(ClosestHeroNames(DefaultGameData(), "").empty());
  EXPECT_TRUE(ClosestHeroNames(DefaultGameData(), "zzzzzzzzzzzz").empty());
  EXPECT_TRUE(ClosestHeroNames(DefaultGameData(), "戒")
                  .empty());  // one character is no edit from every other
  EXPECT_TRUE(ClosestHeroNames(DefaultGameData(), "bracre")
                  .empty());  // starts with "BR", too short to offer
  EXPECT_TRUE(ClosestHeroNames(DefaultGameData(), std::string(200, 'a')).empty());
  EXPECT_EQ(ClosestHeroNames(DefaultGameData(), "pudeg", 1).size(), 1u);
}

TEST(ClosestHeroNames, OffersANameTwoHeroesShareOnce) {
  // "SG" is Tiny's and Slardar's; "sx" is one edit from it and from others.
  std::vector<std::string> names = ClosestHeroNames(DefaultGameData(), "sx", 10);
  ASSERT_NE(std::find(names.begin(), names.end(), "SG"), names.end());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
}

TEST(ClosestHeroNames, NamesEachHeroOnce) {
  // "windrunner" is Windrunner's key and an alias; it is offered once.
  const std::vector<std::string> names = ClosestHeroNames(DefaultGameData(), "windrunne", 5);
  ASSERT_FALSE(names.empty());
  std::vector<const Hero*> heroes;
  for (const std::string& name : names) {
    for (const Hero* hero : FindHeroes(DefaultGameData(), name)) heroes.push_back(hero);
  }
  std::vector<const Hero*> once = heroes;
  std::sort(once.begin(), once.end());
  EXPECT_EQ(std::unique(once.begin(), once.end()), once.end());
}

TEST(FindItems, EveryKindOfNameAndPowerTreadsAttribute) {
  const struct {
    std::string_view name;
    Keys keys;
    std::optional<PrimaryAttribute> attribute;
  } cases[] = {
      {"bracer", {"bracer"}, std::nullopt},                  // the key
      {"Black King Bar", {"black_king_bar"}, std::nullopt},  // English
      {"black king bar", {"black_king_bar"}, std::nullopt},
      {"护腕", {"bracer"}, std::nullopt},                // Chinese
      {"Necronomicon", {"necronomicon"}, std::nullopt},  // the first level by its name
      {"Necronomicon (level 2)", {"necronomicon_2"}, std::nullopt},
      {"power_treads", {"power_treads"}, std::nullopt},
      {"power_treads:agi", {"power_treads"}, PrimaryAttribute::Agility},
      {"power_treads:str", {"power_treads"}, PrimaryAttribute::Strength},
      {"Power Treads:INT", {"power_treads"}, PrimaryAttribute::Intelligence},
      {"动力鞋:agi", {"power_treads"}, PrimaryAttribute::Agility},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    const ItemLookup lookup = FindItems(DefaultGameData(), c.name);
    EXPECT_EQ(KeysOf(lookup), c.keys);
    EXPECT_FALSE(lookup.attributeNotTaken);
    for (const ItemChoice& choice : lookup.matches) EXPECT_EQ(choice.attribute, c.attribute);
  }
}

TEST(FindItems, MissesSayWhy) {
  const struct {
    std::string_view name;
    bool attributeNotTaken;
  } cases[] = {
      {"", false},
      {"bracre", false},
      {"power_treads:dex", false},  // no such attribute: not a name at all
      {"power_treads:", false},
      {"bracer:agi", true},  // an attribute after an item that takes none
      {"Heart of Tarrasque:str", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    const ItemLookup lookup = FindItems(DefaultGameData(), c.name);
    EXPECT_TRUE(lookup.matches.empty());
    EXPECT_EQ(lookup.attributeNotTaken, c.attributeNotTaken);
  }
}

TEST(ClosestItemNames, KeepsTheAttributeForPowerTreadsOnly) {
  EXPECT_EQ(ClosestItemNames(DefaultGameData(), "power_tread:agi").front(), "power_treads:agi");
  EXPECT_EQ(ClosestItemNames(DefaultGameData(), "bracre").front(), "bracer");
  EXPECT_EQ(ClosestItemNames(DefaultGameData(), "bracer:agi").front(), "bracer");
  EXPECT_EQ(ClosestItemNames(DefaultGameData(), "butterfy").front(), "butterfly");
  EXPECT_TRUE(ClosestItemNames(DefaultGameData(), "").empty());
}

TEST(SearchHeroes, EqualNamesFirstThenStartsThenContains) {
  const std::vector<const Hero*> found = SearchHeroes(DefaultGameData(), "lina");
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found.front()->key, "lina");  // equal to its name
  for (const Hero* hero : found) {
    SCOPED_TRACE(std::string(hero->key));
    bool named = false;
    for (std::string_view name : {hero->key, hero->nameEn, hero->nameZh, hero->nameZhClassic}) {
      named = named || FoldName(name).find("lina") != std::string::npos;
    }
    for (std::string_view alias : hero->aliases) {
      named = named || FoldName(alias).find("lina") != std::string::npos;
    }
    EXPECT_TRUE(named);
  }
  EXPECT_EQ(SearchHeroes(DefaultGameData(), "").size(), DefaultGameData().Heroes().size());
  EXPECT_EQ(SearchHeroes(DefaultGameData(), "").front(), &DefaultGameData().Heroes().front());
  EXPECT_TRUE(SearchHeroes(DefaultGameData(), "qqqq").empty());
}

TEST(SearchHeroes, StartsBeforeContains) {
  // Every hero with a name that starts with "ma" (Anti-Mage by "Magina",
  // Magnataur, ...) comes before those whose names only contain it.
  const std::vector<const Hero*> found = SearchHeroes(DefaultGameData(), "ma");
  ASSERT_FALSE(found.empty());
  bool containsSeen = false;
  for (const Hero* hero : found) {
    bool starts = false;
    std::vector<std::string_view> names = {hero->key, hero->nameEn, hero->nameZh,
                                           hero->nameZhClassic};
    names.insert(names.end(), hero->aliases.begin(), hero->aliases.end());
    for (std::string_view name : names) starts = starts || FoldName(name).starts_with("ma");
    if (!starts) containsSeen = true;
    EXPECT_FALSE(starts && containsSeen) << hero->key << " starts with it after one that does not";
  }
  EXPECT_TRUE(containsSeen);  // Crystal Maiden
}

TEST(SearchItems, IgnoresAnAttributeAndSearchesChinese) {
  const std::vector<const Item*> treads = SearchItems(DefaultGameData(), "power_treads:agi");
  ASSERT_FALSE(treads.empty());
  EXPECT_EQ(treads.front()->key, "power_treads");
  const std::vector<const Item*> rings = SearchItems(DefaultGameData(), "戒");
  EXPECT_GE(rings.size(), 2u);  // 王者之戒, 天鹰之戒, ...
  for (const Item* item : rings) EXPECT_NE(item->nameZh.find("戒"), std::string_view::npos);
  EXPECT_EQ(SearchItems(DefaultGameData(), "").size(), DefaultGameData().Items().size());
}

// The keys of entries, in their order.
template <typename Entry>
std::vector<std::string> KeysOfEntries(const std::vector<const Entry*>& entries) {
  std::vector<std::string> keys;
  for (const Entry* entry : entries) keys.emplace_back(entry->key);
  return keys;
}

// What one row of the shared table expects of a search: the names it
// names, listed first; one chosen, or none for an ambiguous name; a "did
// you mean" listing the offered name's entries; nothing for an unknown one.
template <typename Entry>
void ExpectSearchOfRow(const TNameSearch<Entry>& search, const name_table::TNameCase& row,
                       const std::vector<std::string>& offeredKeys) {
  EXPECT_EQ(KeysOfEntries(search.named), row.keys);
  const std::vector<std::string> listed = KeysOfEntries(search.entries);
  for (const std::string& key : row.keys) {
    EXPECT_NE(std::find(listed.begin(), listed.end(), key), listed.end()) << key;
  }
  if (row.keys.size() == 1) {
    ASSERT_NE(search.chosen, nullptr);
    EXPECT_EQ(search.chosen->key, row.keys.front());
  } else {
    EXPECT_EQ(search.chosen, nullptr);
  }
  if (!row.keys.empty()) return;
  EXPECT_EQ(search.didYouMean, !row.offered.empty());
  if (row.offered.empty()) {
    EXPECT_TRUE(search.entries.empty());
    return;
  }
  ASSERT_FALSE(search.closestNames.empty());
  EXPECT_EQ(search.closestNames.front(), row.offered);
  EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.begin() + offeredKeys.size()),
            offeredKeys);
}

TEST(NameTable, EachNameFindsListsAndChoosesWhatTheTableSays) {
  for (const name_table::TNameCase& row : name_table::ReadNameTable(DOTACALC_NAME_TABLE)) {
    SCOPED_TRACE("name_table.tsv:" + std::to_string(row.line) + " " + row.typed);
    const TGameData& data = DefaultGameData();
    if (row.item) {
      std::vector<std::string> found;
      for (std::string_view key : KeysOf(FindItems(data, row.typed))) found.emplace_back(key);
      EXPECT_EQ(found, row.keys);
      std::vector<std::string> offeredKeys;
      for (std::string_view key : KeysOf(FindItems(data, row.offered)))
        offeredKeys.emplace_back(key);
      ExpectSearchOfRow(SearchItemNames(data, row.typed), row, offeredKeys);
    } else {
      EXPECT_EQ(KeysOfEntries(FindHeroes(data, row.typed)), row.keys);
      ExpectSearchOfRow(SearchHeroNames(data, row.typed), row,
                        KeysOfEntries(FindHeroes(data, row.offered)));
    }
  }
}

TEST(SearchHeroNames, PinyinFindsAfterNamesAndBeforeWhatOnlyContainsIt) {
  // "jian" starts 剑圣's pinyin "jiansheng": Juggernaut is listed, after the
  // heroes with a name that starts with it and before those containing it.
  const THeroSearch search = SearchHeroNames(DefaultGameData(), "jian");
  const std::vector<std::string> listed = KeysOfEntries(search.entries);
  EXPECT_NE(std::find(listed.begin(), listed.end(), "juggernaut"), listed.end());
  EXPECT_EQ(search.chosen, nullptr);
  EXPECT_FALSE(search.didYouMean);
  // A name beats a pinyin or initials equal to it: "SF" is Shadow Fiend's
  // alias before any "sf" initials.
  EXPECT_EQ(SearchHeroNames(DefaultGameData(), "SF").chosen,
            DefaultGameData().HeroByKey("nevermore"));
}

TEST(SearchHeroNames, AnEmptyTextListsEveryHeroAndChoosesNone) {
  for (std::string_view typed : {"", "   "}) {
    const THeroSearch search = SearchHeroNames(DefaultGameData(), typed);
    EXPECT_EQ(search.entries.size(), DefaultGameData().Heroes().size());
    EXPECT_EQ(search.chosen, nullptr);
    EXPECT_FALSE(search.didYouMean);
  }
}

TEST(SearchItemNames, OneItemListedAloneIsChosenOnEnter) {
  // "black king" names nothing exactly but lists Black King Bar alone.
  const TItemSearch search = SearchItemNames(DefaultGameData(), "black king");
  EXPECT_TRUE(search.named.empty());
  ASSERT_EQ(search.entries.size(), 1u);
  EXPECT_EQ(search.chosen, DefaultGameData().ItemByKey("black_king_bar"));
  // Power Treads' attribute is taken off before the search.
  EXPECT_EQ(SearchItemNames(DefaultGameData(), "假腿:agi").chosen,
            DefaultGameData().ItemByKey("power_treads"));
}

}  // namespace
}  // namespace dotacalc::heroes

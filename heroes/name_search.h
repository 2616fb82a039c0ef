// SPDX-License-Identifier: MIT
// Heroes and items of a data set found by the names players type: the key,
// the English name in any case, the Chinese names, the aliases; the search
// as a player types; and the closest names for a "did you mean". Each takes
// the data set it searches; the examples are of the shipped one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "heroes/box_texts.h"
#include "heroes/game_data.h"

namespace dotacalc::heroes {

// `name` as the searches compare it: ASCII letters in lower case, without
// spaces, "-", "_", "'" and "."; every other character as it is.
// FoldName("Anti-Mage") is "antimage"; FoldName("风行者") is "风行者".
std::string FoldName(std::string_view name);

// The code points of UTF-8 `text`, as the closest names count edits; a
// byte that starts no sequence counts as one code point of its own.
// CodePoints("风a") is {U+98CE, U+0061}.
std::u32string CodePoints(std::string_view text);

// The heroes one of whose names is `name`, compared folded: the key
// ("windrunner"), the English name ("Anti-Mage", "shadow fiend"), the
// Chinese name ("风行者"), the classic Chinese name ("屠夫"), an alias
// ("SF"); failing those, the pinyin of a Chinese one ("jiansheng"), and
// failing that its initials ("js", "tf"). An alias of two heroes gives
// both, in table order ("BM": Juggernaut and Beastmaster). Empty for an
// empty or unknown name.
std::vector<const Hero*> FindHeroes(const TGameData& data, std::string_view name);

// What an item name finds.
struct ItemLookup {
  std::vector<ItemChoice> matches;  // empty on a miss
  // True when the name found items but ended in ":str", ":agi" or ":int",
  // which none of them takes ("bracer:agi").
  bool attributeNotTaken = false;
};

// The items one of whose names is `name`, compared folded: the key
// ("bracer"), the English name ("Black King Bar"), the Chinese names
// ("护腕"), an alias ("bkb", "黑皇", "PT", "S&Y"), then as for heroes the
// pinyin ("heihuang") and its initials; an alias of two items gives both
// ("Diffusal");
// a name of Power Treads may end in ":str", ":agi" or ":int" (any case),
// which sets its attribute. FindItems("power_treads:agi") gives Power
// Treads set to Agility; FindItems("Power Treads") Power Treads without an
// attribute; FindItems("bracer:agi") nothing, with attributeNotTaken.
ItemLookup FindItems(const TGameData& data, std::string_view name);

// The heroes and items for a search field, as a player types: those with a
// name equal to `typed` first (a name, then a full pinyin, then initials),
// then those with a spelling that starts with it (in the same order), then
// those with a name that contains it, each group in table order, compared
// folded; every hero (item) in table order for an empty text.
// SearchHeroes("lina") gives Lina first; SearchHeroes("ma") gives the
// heroes with a name that starts with "ma" (Anti-Mage by "Magina",
// Magnataur, ...) before those whose names only contain it (Crystal
// Maiden). An item name's ":agi" is ignored: SearchItems("power_treads:agi")
// starts with Power Treads.
std::vector<const Hero*> SearchHeroes(const TGameData& data, std::string_view typed);
std::vector<const Item*> SearchItems(const TGameData& data, std::string_view typed);

// What a search field shows for what a player has typed, the window's hero
// list and item slots and the page's suggestions alike: the entries found
// (SearchHeroes' order) or, when nothing is, those of the closest names (a
// "did you mean"), and the entry that Enter chooses.
template <typename Entry>
struct TNameSearch {
  // What the list shows, best first; empty when nothing is found or close.
  std::vector<const Entry*> entries;
  // True when nothing matched and `entries` are those of `closestNames`
  // (ClosestHeroNames, ClosestItemNames): the list says "did you mean".
  bool didYouMean = false;
  std::vector<std::string> closestNames;
  // The entries the text names exactly (FindHeroes, FindItems), in table
  // order: two or more for an ambiguous name ("BM"), all of them listed.
  std::vector<const Entry*> named;
  // What Enter chooses: the one entry the text names exactly, else the one
  // entry found; nullptr for an ambiguous name, a "did you mean", several
  // entries found, or an empty text.
  const Entry* chosen = nullptr;
};
using THeroSearch = TNameSearch<Hero>;
using TItemSearch = TNameSearch<Item>;

// The search of `typed` among the heroes (items): SearchHeroNames("pudge")
// lists Pudge first and chooses him; SearchHeroNames("BM") lists and names
// Juggernaut and Beastmaster and chooses none; SearchHeroNames("剑胜")
// lists Juggernaut as a "did you mean" ("剑圣") and chooses none;
// SearchItemNames("bkb") chooses Black King Bar; SearchItemNames("Diffusal")
// names both levels of Diffusal Blade.
THeroSearch SearchHeroNames(const TGameData& data, std::string_view typed);
TItemSearch SearchItemNames(const TGameData& data, std::string_view typed);

// Why a search of `typed` chose nothing, in Chinese, as the window's notes
// and the page's list say it: "找不到英雄“剑胜”，您是不是要找：剑圣？" for a
// "did you mean", "找不到英雄“qqqq”" when nothing is close, "“BM”可指多位英雄：
// 主宰（剑圣）、兽王" for a name of several heroes (the Chinese name, the
// classic one beside it where it differs; an item's Chinese name); empty
// when the text chooses an entry, lists several without naming them, or is
// empty.
std::string SearchNote(const THeroSearch& search, std::string_view typed);
std::string SearchNote(const TItemSearch& search, std::string_view typed);

// Up to `limit` names close to `given`, for a "did you mean": first those
// within a few edits of `given` (insertions, deletions, substitutions or
// swaps of neighbouring characters, counted on code points, compared
// folded), fewer edits first, then those that start with `given` or that
// `given` starts with; the closest name of each hero (item), as the tables
// spell it, and a name two heroes share once. Empty for an empty `given` or
// when nothing is close.
// ClosestHeroNames("pudeg") is {"pudge"}; ClosestHeroNames("风行") is
// {"风行者"}; ClosestItemNames("power_tread:agi") is {"power_treads:agi"}
// (an attribute is kept for an item that takes one).
std::vector<std::string> ClosestHeroNames(const TGameData& data, std::string_view given,
                                          size_t limit = 3);
std::vector<std::string> ClosestItemNames(const TGameData& data, std::string_view given,
                                          size_t limit = 3);

}  // namespace dotacalc::heroes

// SPDX-License-Identifier: MIT
// Fuzz target: any bytes typed as a hero's or an item's name, looked up
// (FindHeroes, FindItems), searched as a search field does (SearchHeroNames,
// SearchItemNames) and offered the closest names. What a name names is
// listed and chosen only when it is one; a "did you mean" offers names that
// find what it lists, and chooses nothing; nothing is listed twice.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_checks.h"
#include "heroes/default_game_data.h"
#include "heroes/name_search.h"

namespace {

using namespace dotacalc;
using namespace dotacalc::heroes;

template <typename Entry>
bool Holds(const std::vector<const Entry*>& entries, const Entry* entry) {
  return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

// The items of an item look-up, each once.
std::vector<const Item*> ItemsOf(const ItemLookup& lookup) {
  std::vector<const Item*> items;
  for (const ItemChoice& choice : lookup.matches) {
    if (!Holds(items, choice.item)) items.push_back(choice.item);
  }
  return items;
}

// The properties of one search whose exact look-up gave `named` and whose
// names offered find `offeredFind` (one list for each closest name).
template <typename Entry>
void CheckSearch(const TNameSearch<Entry>& search, const std::vector<const Entry*>& named,
                 const std::vector<std::vector<const Entry*>>& offeredFind, size_t all) {
  fuzz::Require(search.named == named, "the search names other entries than the look-up");
  fuzz::Require(search.entries.size() <= all, "the search lists more entries than there are");
  for (size_t i = 0; i < search.entries.size(); ++i) {
    const std::vector<const Entry*> before(search.entries.begin(), search.entries.begin() + i);
    fuzz::Require(!Holds(before, search.entries[i]), "the search lists an entry twice");
  }
  for (const Entry* entry : named) {
    fuzz::Require(Holds(search.entries, entry), "a named entry is not listed");
  }
  if (search.chosen != nullptr) {
    fuzz::Require(Holds(search.entries, search.chosen), "the chosen entry is not listed");
    fuzz::Require(named.size() <= 1, "an ambiguous name chooses an entry");
    fuzz::Require(!search.didYouMean, "a \"did you mean\" chooses an entry");
  }
  if (named.size() == 1) fuzz::Require(search.chosen == named.front(), "a name chooses another");
  if (!search.didYouMean) return;
  fuzz::Require(named.empty() && !search.entries.empty(), "a \"did you mean\" with names");
  for (const std::vector<const Entry*>& found : offeredFind) {
    fuzz::Require(!found.empty(), "a name offered finds nothing");
    for (const Entry* entry : found) {
      fuzz::Require(Holds(search.entries, entry), "an offered name's entry is not listed");
    }
  }
}

void CheckName(const TGameData& data, std::string_view typed) {
  const std::string folded = FoldName(typed);
  fuzz::Require(FoldName(folded) == folded, "folding a folded name changes it");

  const std::vector<const Hero*> heroes = FindHeroes(data, typed);
  std::vector<std::vector<const Hero*>> heroesOffered;
  const THeroSearch heroSearch = SearchHeroNames(data, typed);
  for (const std::string& name : heroSearch.closestNames) {
    heroesOffered.push_back(FindHeroes(data, name));
  }
  CheckSearch(heroSearch, heroes, heroesOffered, data.Heroes().size());

  const std::vector<const Item*> items = ItemsOf(FindItems(data, typed));
  std::vector<std::vector<const Item*>> itemsOffered;
  const TItemSearch itemSearch = SearchItemNames(data, typed);
  for (const std::string& name : itemSearch.closestNames) {
    itemsOffered.push_back(ItemsOf(FindItems(data, name)));
  }
  CheckSearch(itemSearch, items, itemsOffered, data.Items().size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckName(DefaultGameData(), std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}

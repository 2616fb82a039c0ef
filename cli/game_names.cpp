// SPDX-License-Identifier: MIT
// The look-up of --hero and --item names in the heroes library, and the
// wording of its refusals.
#include "cli/game_names.h"

#include "cli/message_text.h"
#include "core/message_catalogue.h"
#include "heroes/default_game_data.h"
#include "heroes/name_search.h"

namespace dotacalc::cli {
namespace {

// The keys of `entries`, "juggernaut", "beastmaster", for a name they share.
template <typename Entries, typename KeyOf>
std::vector<std::string> KeysOf(const Entries& entries, KeyOf keyOf) {
  std::vector<std::string> keys;
  for (const auto& entry : entries) keys.emplace_back(keyOf(entry));
  return keys;
}

// The end of a refusal that offers nothing close: where the names are.
// ListHint("heroes") is "; --list-heroes lists them".
std::string ListHint(std::string_view listed) {
  return "; --list-" + std::string(listed) + " lists them";
}

// What follows an unknown name: the closest names, else the listing.
std::string Closest(const std::vector<std::string>& names, std::string_view listed) {
  return names.empty() ? ListHint(listed) : DidYouMean(names);
}

// The keys of the items that take an attribute, "power_treads", joined
// with " and ".
std::string ItemsTakingAttribute() {
  std::string keys;
  for (const heroes::Item& item : heroes::DefaultGameData().Items()) {
    if (!item.TakesAttribute()) continue;
    if (!keys.empty()) keys += " and ";
    keys += item.key;
  }
  return keys;
}

// The refusal of "bracer:agi": the item found without its attribute.
std::string AttributeNotTaken(std::string_view name) {
  const std::string base(name.substr(0, name.rfind(':')));
  const heroes::ItemLookup found = heroes::FindItems(heroes::DefaultGameData(), base);
  const std::string what =
      found.matches.empty() ? Quoted(base) : std::string(found.matches[0].item->nameEn);
  return Message(TMessage::AttributeNotTaken, TLanguage::English,
                 {Quoted(name), what, ItemsTakingAttribute(),
                  Closest(heroes::ClosestItemNames(heroes::DefaultGameData(), name), "items")});
}

}  // namespace

std::string DidYouMean(const std::vector<std::string>& names) {
  std::vector<std::string> quoted;
  quoted.reserve(names.size());
  for (const std::string& name : names) quoted.push_back(Quoted(name));
  return dotacalc::DidYouMean(TLanguage::English, quoted);
}

std::variant<const heroes::Hero*, std::string> HeroNamed(std::string_view name) {
  if (name.empty()) return "no hero has an empty name" + ListHint("heroes");
  const std::vector<const heroes::Hero*> found =
      heroes::FindHeroes(heroes::DefaultGameData(), name);
  if (found.size() == 1) return found.front();
  if (found.empty()) {
    return Message(TMessage::NoHeroNamed, TLanguage::English,
                   {Quoted(name),
                    Closest(heroes::ClosestHeroNames(heroes::DefaultGameData(), name), "heroes")});
  }
  return Message(TMessage::HeroesOfOneName, TLanguage::English,
                 {Quoted(name), std::to_string(found.size()),
                  DidYouMean(KeysOf(found, [](const heroes::Hero* hero) { return hero->key; }))});
}

std::variant<heroes::ItemChoice, std::string> ItemNamed(std::string_view name) {
  if (name.empty()) return "no item has an empty name" + ListHint("items");
  const heroes::ItemLookup found = heroes::FindItems(heroes::DefaultGameData(), name);
  if (found.attributeNotTaken) return AttributeNotTaken(name);
  if (found.matches.size() == 1) return found.matches.front();
  if (found.matches.empty()) {
    return Message(TMessage::NoItemNamed, TLanguage::English,
                   {Quoted(name),
                    Closest(heroes::ClosestItemNames(heroes::DefaultGameData(), name), "items")});
  }
  return Message(TMessage::ItemsOfOneName, TLanguage::English,
                 {Quoted(name), std::to_string(found.matches.size()),
                  DidYouMean(KeysOf(found.matches, [](const heroes::ItemChoice& choice) {
                    return choice.item->key;
                  }))});
}

std::string TooManyItems(size_t count) {
  if (count <= heroes::kMaxItems) return {};
  return "a hero carries at most " + std::to_string(heroes::kMaxItems) + " items, not " +
         std::to_string(count);
}

}  // namespace dotacalc::cli

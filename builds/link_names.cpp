// SPDX-License-Identifier: MIT
// The link's hero and items looked up by the heroes library's name search.
#include "builds/link_names.h"

#include <algorithm>

#include "core/int_text.h"
#include "heroes/name_search.h"

namespace dotacalc::builds {
namespace {

using rows::TIgnoredLinkPart;
using rows::TLinkPart;
using rows::TShareLink;

// The key of the hero `name` finds, or the part not used and why.
std::optional<std::string> HeroKey(const heroes::TGameData& data, const std::string& name,
                                   const TLinkPart& part, std::vector<TIgnoredLinkPart>& ignored) {
  // FindHeroes returns every hero the name matches; only a single match yields a key, so both no
  // match and several matches turn the part into an ignored one.
  const std::vector<const heroes::Hero*> found = heroes::FindHeroes(data, name);
  if (found.size() == 1) return std::string(found.front()->key);
  // The problem starts as UnknownHero with no names; the branches below fill in the closest
  // spellings, or switch the reason and list the candidates' Chinese names.
  TIgnoredLinkPart problem{part.text, TMessage::UnknownHero, {}, part.position};
  if (found.empty()) {
    problem.names = heroes::ClosestHeroNames(data, name);
  } else {
    problem.reason = TMessage::HeroNameOfSeveral;
    for (const heroes::Hero* hero : found) problem.names.emplace_back(hero->nameZh);
  }
  // Added to the caller's list, which ReadLinkNames sorts by position afterwards; the empty
  // optional tells the caller to drop the hero.
  ignored.push_back(std::move(problem));
  return {};
}

// The choice the item `name` finds, or the part not used and why.
std::optional<std::string> ItemChoice(const heroes::TGameData& data, const std::string& name,
                                      const TLinkPart& part,
                                      std::vector<TIgnoredLinkPart>& ignored) {
  const heroes::ItemLookup lookup = heroes::FindItems(data, name);
  // With one match the slot's text is the item's key, followed by ":" and the attribute's key when
  // the match carries one.
  if (lookup.matches.size() == 1) return ItemChoiceText(lookup.matches.front());
  TIgnoredLinkPart problem{part.text, TMessage::UnknownItem, {}, part.position};
  // An attribute the item does not take is reported without suggested names; several matches keep
  // UnknownItem with an empty names list, and only no match at all looks up the closest names.
  if (lookup.attributeNotTaken) {
    problem.reason = TMessage::ItemTakesNoAttribute;
  } else if (lookup.matches.empty()) {
    problem.names = heroes::ClosestItemNames(data, name);
  }
  ignored.push_back(std::move(problem));
  return {};
}

}  // namespace

std::string ItemChoiceText(const heroes::ItemChoice& choice) {
  std::string text(choice.item->key);
  // With no attribute the text is the key alone; Power Treads set to agility gives
  // "power_treads:agi".
  if (choice.attribute) text += ":" + std::string(heroes::AttributeKey(*choice.attribute));
  return text;
}

void ReadLinkNames(const heroes::TGameData& data, rows::TShareLink& link) {
  std::vector<TIgnoredLinkPart> ignored;
  if (link.hero) {
    // The optional is overwritten with the lookup's result, and the part is reset with it, so the
    // hero and its part are always empty together.
    link.hero = HeroKey(data, *link.hero, *link.heroPart, ignored);
    if (!link.hero) link.heroPart.reset();
  }
  std::vector<std::string> items;
  std::vector<TLinkPart> itemParts;
  // link.items and link.itemParts are walked by the same index, so itemParts must hold at least as
  // many entries as items.
  for (size_t i = 0; i < link.items.size(); ++i) {
    const TLinkPart& part = link.itemParts[i];
    // Only found items count toward kMaxItems: once that many are kept, every later slot is
    // ignored as TooManyItems without a lookup, with the limit as its one name.
    if (items.size() == heroes::kMaxItems) {
      ignored.push_back(
          {part.text, TMessage::TooManyItems, {IntText(heroes::kMaxItems)}, part.position});
    } else if (std::optional<std::string> choice = ItemChoice(data, link.items[i], part, ignored)) {
      items.push_back(std::move(*choice));
      itemParts.push_back(part);
    }
  }
  // The rebuilt lists replace the old ones, so each kept item stays paired with its part, in link
  // order.
  link.items = std::move(items);
  link.itemParts = std::move(itemParts);
  // When nothing new was ignored, link.ignored is left exactly as it was.
  if (ignored.empty()) return;
  // The items' parts are in link order; the hero's may come anywhere among them.
  const auto byPosition = [](const TIgnoredLinkPart& a, const TIgnoredLinkPart& b) {
    return a.position < b.position;
  };
  // The list holds the hero's part first and then the items' parts; sorting by position moves the
  // hero's part to where it stood in the link.
  std::sort(ignored.begin(), ignored.end(), byPosition);
  std::vector<TIgnoredLinkPart> merged;
  merged.reserve(link.ignored.size() + ignored.size());
  // std::merge needs both ranges sorted by the same key, so link.ignored must already be in
  // position order; on equal positions its entries come first. Its elements are moved out and the
  // list is then replaced by merged.
  std::merge(std::make_move_iterator(link.ignored.begin()),
             std::make_move_iterator(link.ignored.end()), std::make_move_iterator(ignored.begin()),
             std::make_move_iterator(ignored.end()), std::back_inserter(merged), byPosition);
  link.ignored = std::move(merged);
}

}  // namespace dotacalc::builds

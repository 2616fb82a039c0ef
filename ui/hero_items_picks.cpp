// SPDX-License-Identifier: MIT
// The dialog's picks, their captions, the slots' reading and the box texts.
#include "hero_items_picks.h"

#include <string>

#include "builds/build_caption.h"
#include "core/message_catalogue.h"
#include "heroes/default_game_data.h"
#include "heroes/name_search.h"

namespace heroes = dotacalc::heroes;
using dotacalc::PrimaryAttribute;
using dotacalc::TLanguage;
using dotacalc::TMessage;

namespace {

constexpr std::array<PrimaryAttribute, 3> kAttributes = {
    PrimaryAttribute::Strength, PrimaryAttribute::Agility, PrimaryAttribute::Intelligence};

// `text` without the white space around it: "  bracer " is "bracer".
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The slot choices of one item: Bracer alone; Power Treads without an
// attribute, then set to strength, agility and intelligence.
std::vector<heroes::ItemChoice> ChoicesOf(const heroes::Item& item) {
  std::vector<heroes::ItemChoice> choices{{&item, std::nullopt}};
  if (item.TakesAttribute()) {
    for (PrimaryAttribute attribute : kAttributes) choices.push_back({&item, attribute});
  }
  return choices;
}

// The names closest to `typed` as the catalogue's question to add to a
// problem, or nothing when no name is close: DidYouMean("yasa") is
// "，您是不是要找：yasha？".
std::string DidYouMean(std::string_view typed) {
  return dotacalc::DidYouMean(TLanguage::Chinese,
                              heroes::ClosestItemNames(heroes::DefaultGameData(), typed));
}

// The catalogue's Chinese `message` with `fills`, for the dialog's notes.
std::string Problem(TMessage message, std::initializer_list<std::string_view> fills) {
  return dotacalc::Message(message, TLanguage::Chinese, fills);
}

}  // namespace

std::vector<heroes::ItemChoice> HeroItemsPicks::Items() const {
  std::vector<heroes::ItemChoice> items;
  for (const std::optional<heroes::ItemChoice>& slot : itemSlots) {
    if (slot) items.push_back(*slot);
  }
  return items;
}

std::string HeroChineseCaption(const heroes::Hero& hero) {
  std::string caption(hero.nameZh);
  if (!hero.nameZhClassic.empty() && hero.nameZhClassic != hero.nameZh) {
    caption += "（" + std::string(hero.nameZhClassic) + "）";
  }
  return caption;
}

std::string HeroEnglishCaption(const heroes::Hero& hero) { return std::string(hero.nameEn); }

std::string HeroRowTip(const heroes::Hero& hero) {
  std::string tip(hero.key);
  for (size_t n = 0; n < hero.aliases.size(); ++n) {
    tip += (n == 0 ? "；" : "、") + std::string(hero.aliases[n]);
  }
  return tip;
}

std::string ItemSlotText(const heroes::ItemChoice& choice) {
  std::string text = std::string(choice.item->nameZh) + ' ' + std::string(choice.item->nameEn);
  if (choice.item->TakesAttribute()) {
    text += "（" +
            (choice.attribute ? std::string(dotacalc::builds::AttributeName(*choice.attribute))
                              : "英雄主属性") +
            "）";
  }
  return text;
}

const std::vector<heroes::ItemChoice>& ItemSlotChoices() {
  static const std::vector<heroes::ItemChoice> choices = [] {
    std::vector<heroes::ItemChoice> all;
    for (const heroes::Item& item : heroes::DefaultGameData().Items()) {
      for (const heroes::ItemChoice& choice : ChoicesOf(item)) all.push_back(choice);
    }
    return all;
  }();
  return choices;
}

std::vector<std::string> ItemSlotTextsFor(std::string_view typed) {
  std::vector<std::string> texts;
  for (const heroes::Item* item :
       heroes::SearchItemNames(heroes::DefaultGameData(), typed).entries) {
    for (const heroes::ItemChoice& choice : ChoicesOf(*item)) texts.push_back(ItemSlotText(choice));
  }
  return texts;
}

HeroSearchShown SearchHeroesFor(std::string_view typed) {
  HeroSearchShown shown{heroes::SearchHeroNames(heroes::DefaultGameData(), typed), {}};
  shown.note = heroes::SearchNote(shown.search, typed);
  return shown;
}

ItemSlotReading ReadItemSlot(std::string_view text) {
  const std::string_view typed = Trimmed(text);
  if (typed.empty()) return {};
  for (const heroes::ItemChoice& choice : ItemSlotChoices()) {
    if (ItemSlotText(choice) == typed) return {choice, {}};
  }
  const heroes::ItemLookup lookup = heroes::FindItems(heroes::DefaultGameData(), typed);
  if (lookup.attributeNotTaken)
    return {std::nullopt, Problem(TMessage::AttributeNotTaken, {typed})};
  if (lookup.matches.size() == 1) return {lookup.matches.front(), {}};
  if (lookup.matches.empty()) {
    return {std::nullopt, Problem(TMessage::NoItemNamed, {typed, DidYouMean(typed)})};
  }
  std::vector<std::string> names;
  for (const heroes::ItemChoice& match : lookup.matches) names.push_back(ItemSlotText(match));
  return {std::nullopt,
          Problem(TMessage::ItemsOfOneName, {typed, dotacalc::ListOf(TLanguage::Chinese, names)})};
}

PrimaryAttribute PickedPrimary(const HeroItemsPicks& picks, PrimaryAttribute windowPrimary) {
  return picks.hero != nullptr ? picks.hero->primary : windowPrimary;
}

dotacalc::builds::TBuild PickedBuild(const HeroItemsPicks& picks, PrimaryAttribute windowPrimary) {
  dotacalc::builds::TBuild build;
  build.data = &heroes::DefaultGameData();
  build.hero = picks.hero;
  build.items = picks.Items();
  build.primary = PickedPrimary(picks, windowPrimary);
  return build;
}

std::vector<heroes::BoxText> PickedBoxTexts(const HeroItemsPicks& picks,
                                            PrimaryAttribute windowPrimary,
                                            std::string_view separator) {
  return dotacalc::builds::PickedBoxTexts(PickedBuild(picks, windowPrimary), separator);
}

std::vector<std::string> PickedNotes(const HeroItemsPicks& picks) {
  const dotacalc::builds::TBuildNotes noted =
      dotacalc::builds::NotesOf(PickedBuild(picks, PrimaryAttribute::Strength));
  std::vector<std::string> notes;
  if (noted.hero != nullptr && !noted.hero->notesZh.empty()) {
    notes.push_back(HeroChineseCaption(*noted.hero) + ' ' + HeroEnglishCaption(*noted.hero) + "：" +
                    std::string(noted.hero->notesZh));
  }
  for (const heroes::Item* item : noted.items) {
    notes.push_back(std::string(item->nameZh) + ' ' + std::string(item->nameEn) + "：" +
                    std::string(item->notesZh));
  }
  return notes;
}

// SPDX-License-Identifier: MIT
// The dialog's picks, their captions, the slots' reading and the box texts.
#include "hero_items_picks.h"

#include <QStringList>

#include <string>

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

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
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
std::string DidYouMean(const std::string& typed) {
  return dotacalc::DidYouMean(TLanguage::Chinese,
                              heroes::ClosestItemNames(heroes::DefaultGameData(), typed));
}

// The catalogue's Chinese `message` with `fills`, for the dialog's notes.
QString Problem(TMessage message, std::initializer_list<std::string_view> fills) {
  return QString::fromStdString(dotacalc::Message(message, TLanguage::Chinese, fills));
}

}  // namespace

std::vector<heroes::ItemChoice> HeroItemsPicks::Items() const {
  std::vector<heroes::ItemChoice> items;
  for (const std::optional<heroes::ItemChoice>& slot : itemSlots) {
    if (slot) items.push_back(*slot);
  }
  return items;
}

QString AttributeCaption(PrimaryAttribute attribute) {
  switch (attribute) {
    case PrimaryAttribute::Strength:
      return QStringLiteral("力量");
    case PrimaryAttribute::Agility:
      return QStringLiteral("敏捷");
    case PrimaryAttribute::Intelligence:
      return QStringLiteral("智力");
  }
  return QString();
}

QString HeroChineseCaption(const heroes::Hero& hero) {
  QString caption = FromUtf8(hero.nameZh);
  if (!hero.nameZhClassic.empty() && hero.nameZhClassic != hero.nameZh) {
    caption += u'（' + FromUtf8(hero.nameZhClassic) + u'）';
  }
  return caption;
}

QString HeroEnglishCaption(const heroes::Hero& hero) { return FromUtf8(hero.nameEn); }

QString ItemSlotText(const heroes::ItemChoice& choice) {
  QString text = FromUtf8(choice.item->nameZh) + u' ' + FromUtf8(choice.item->nameEn);
  if (choice.item->TakesAttribute()) {
    text +=
        u'（' +
        (choice.attribute ? AttributeCaption(*choice.attribute) : QStringLiteral("英雄主属性")) +
        u'）';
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

QStringList ItemSlotTextsFor(const QString& typed) {
  QStringList texts;
  for (const heroes::Item* item :
       heroes::SearchItems(heroes::DefaultGameData(), typed.toStdString())) {
    for (const heroes::ItemChoice& choice : ChoicesOf(*item)) texts << ItemSlotText(choice);
  }
  return texts;
}

ItemSlotReading ReadItemSlot(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return {};
  for (const heroes::ItemChoice& choice : ItemSlotChoices()) {
    if (ItemSlotText(choice) == trimmed) return {choice, QString()};
  }
  const std::string typed = trimmed.toStdString();
  const heroes::ItemLookup lookup = heroes::FindItems(heroes::DefaultGameData(), typed);
  if (lookup.attributeNotTaken)
    return {std::nullopt, Problem(TMessage::AttributeNotTaken, {typed})};
  if (lookup.matches.size() == 1) return {lookup.matches.front(), QString()};
  if (lookup.matches.empty()) {
    return {std::nullopt, Problem(TMessage::NoItemNamed, {typed, DidYouMean(typed)})};
  }
  std::vector<std::string> names;
  for (const heroes::ItemChoice& match : lookup.matches) {
    names.push_back(ItemSlotText(match).toStdString());
  }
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

QStringList PickedNotes(const HeroItemsPicks& picks) {
  const dotacalc::builds::TBuildNotes noted =
      dotacalc::builds::NotesOf(PickedBuild(picks, PrimaryAttribute::Strength));
  QStringList notes;
  if (noted.hero != nullptr && !noted.hero->notesZh.empty()) {
    notes << HeroChineseCaption(*noted.hero) + u' ' + HeroEnglishCaption(*noted.hero) + u'：' +
                 FromUtf8(noted.hero->notesZh);
  }
  for (const heroes::Item* item : noted.items) {
    notes << FromUtf8(item->nameZh) + u' ' + FromUtf8(item->nameEn) + u'：' +
                 FromUtf8(item->notesZh);
  }
  return notes;
}

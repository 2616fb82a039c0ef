// SPDX-License-Identifier: MIT
// The catalogue of messages that more than one surface says: why a part of
// a share link is not used, what a hero or item name does not find, and the
// "did you mean" that follows it, each in English (the tool) and in Chinese
// (the window and the page), so that every surface words them alike.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace dotacalc {

enum class TLanguage { English, Chinese };

// A message of the catalogue; each has its text in both languages.
enum class TMessage {
  LinkNoEquals,            // a link part without "="
  LinkBadEscape,           // a bad percent escape, or bytes that are not UTF-8
  LinkNameGivenTwice,      // a name other than item= given a second time
  LinkUnknownName,         // a name the link does not know (foo=1, toString=1)
  LinkBadLevel,            // level= outside 1 to 25
  LinkBadPrimary,          // primary= not str, agi or int
  LinkBadSeparator,        // decimal-separator= not one visible character
  LinkBaselineInBaseline,  // vs= inside the vs= of a link
  UnknownHero,             // {1}: the "did you mean" (DidYouMean), or ""
  HeroNameOfSeveral,       // {1}: the heroes' names, joined by ListOf
  UnknownItem,             // {1}: the "did you mean", or ""
  ItemTakesNoAttribute,    // an attribute after an item that takes none
  TooManyItems,            // {1}: the most items a hero carries
  UnknownSkill,            // a skill= the hero does not have or whose value does not read
  SkillRuleBroken,         // {1}: the skill-point rule the link's skills break, in English
  // What a typed hero or item name does not find, with the name as typed
  // ({1}; the tool's quoted), and what follows it ({2}: the "did you mean"
  // or, in the tool, where the names are listed).
  NoHeroNamed,
  NoItemNamed,
  // A name several heroes or items share: {1} the name, then in English
  // {2} how many and {3} the "did you mean" of their keys, in Chinese {2}
  // the items.
  HeroesOfOneName,
  ItemsOfOneName,
  // An attribute after an item that takes none: {1} the name; in English
  // {2} the item, {3} the items that take one, {4} the "did you mean".
  AttributeNotTaken,
  LinkNotice,      // {1}: the parts not used, each by LinkNoticePart
  LinkNoticePart,  // {1}: the part as written, {2}: why
  LinkNoticeMore,  // {1}: how many more parts were not used
};

// The text of `message` in `language` with "{1}", "{2}", ... replaced by
// the texts of `fills` in that order (a placeholder a language's wording
// does not use is left out). Message(TMessage::TooManyItems,
// TLanguage::Chinese, {"6"}) is "最多6件物品".
std::string Message(TMessage message, TLanguage language,
                    std::initializer_list<std::string_view> fills = {});

// `names` joined as a list is written in `language`: English "a", "b" or
// "c" (each name as given: the caller quotes them), Chinese a、b、c.
// ListOf(TLanguage::English, {"\"a\"", "\"b\""}) is "\"a\" or \"b\"".
std::string ListOf(TLanguage language, const std::vector<std::string>& names);

// The question that follows a name that finds nothing, offering the
// closest names, or "" when there are none. English: " (did you mean
// \"pudge\"?)" (the names quoted by the caller); Chinese, the same words in
// the window and the page: "，您是不是要找：pudge、puck？".
std::string DidYouMean(TLanguage language, const std::vector<std::string>& names);

// `count` with a "," between groups of three digits, as the page's notice
// counts parts: GroupedCount(210996) is "210,996".
std::string GroupedCount(size_t count);

}  // namespace dotacalc

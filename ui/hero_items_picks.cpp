// SPDX-License-Identifier: MIT
// The dialog's picks, their captions, the slots' reading, the skills'
// stepper ranges (each value asked of the build library's rules) and the
// box texts.
#include "hero_items_picks.h"

#include <algorithm>
#include <string>

#include "builds/build_caption.h"
#include "builds/build_skills.h"
#include "core/message_catalogue.h"
#include "heroes/default_game_data.h"
#include "heroes/name_search.h"

namespace heroes = dotacalc::heroes;
using dotacalc::PrimaryAttribute;
using dotacalc::TLanguage;
using dotacalc::TMessage;

namespace {

// The attributes in the order ChoicesOf appends them, so an item that takes an attribute always
// lists its strength, agility and intelligence choices in that order.
constexpr std::array<PrimaryAttribute, 3> kAttributes = {
    PrimaryAttribute::Strength, PrimaryAttribute::Agility, PrimaryAttribute::Intelligence};

// `text` without the white space around it: "  bracer " is "bracer".
std::string_view Trimmed(std::string_view text) {
  // These are the same six characters that std::isspace treats as white space in the C locale.
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  const size_t first = text.find_first_not_of(kSpace);
  // A text of white space only, or an empty one, gives an empty view, which ReadItemSlot reads as
  // an empty slot.
  if (first == std::string_view::npos) return {};
  // Once `first` is found, find_last_not_of must also find a character, so the length is never
  // negative: for "  bracer ", first is 2, last is 7 and the length is 6.
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The slot choices of one item: Bracer alone; Power Treads without an
// attribute, then set to strength, agility and intelligence.
std::vector<heroes::ItemChoice> ChoicesOf(const heroes::Item& item) {
  // The choice without an attribute always comes first, so an item that takes an attribute yields
  // four choices and any other item yields one.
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
  // The suggestion is always built in Chinese from the names the shipped data set finds closest to
  // `typed`.
  return dotacalc::DidYouMean(TLanguage::Chinese,
                              heroes::ClosestItemNames(heroes::DefaultGameData(), typed));
}

// The catalogue's Chinese `message` with `fills`, for the dialog's notes.
std::string Problem(TMessage message, std::initializer_list<std::string_view> fills) {
  // Each of the dialog's problem texts is worded in Chinese through the catalogue.
  return dotacalc::Message(message, TLanguage::Chinese, fills);
}

// The skills of `picks` with `skill`'s pick changed by `change`.
template <typename Change>
dotacalc::builds::TBuildSkills WithPick(const HeroItemsPicks& picks, const heroes::Skill& skill,
                                        Change change) {
  // The change is made on a copy, so the dialog's present picks stay as they are while a candidate
  // value is tried.
  dotacalc::builds::TBuildSkills skills = picks.skills;
  change(skills.PickOf(skill));
  return skills;
}

// True when `skills` of the picked hero keep every rule at `level`.
bool Whole(const HeroItemsPicks& picks, int32_t level,
           const dotacalc::builds::TBuildSkills& skills) {
  // A rule is kept when BrokenSkillRule names no broken rule for that hero, level and skills.
  return !dotacalc::builds::BrokenSkillRule(heroes::DefaultGameData(), picks.hero, level, skills);
}

// The lowest and highest of 0 .. `most` for which `keeps(value)` holds,
// widened to take in `present`, or 0 .. `present` when none holds. `keeps`
// holds on one run of values.
template <typename Keeps>
SkillStepRange RangeKept(int32_t most, int32_t present, Keeps keeps) {
  // The scan runs upward from 0 to the first value that keeps the rules. For example, with most 4,
  // values 1 to 3 keeping and present 0, lowest becomes 1, highest becomes 3 and the result is {0,
  // 3}.
  int32_t lowest = 0;
  while (lowest <= most && !keeps(lowest)) ++lowest;
  // No value keeps the rules, so the stepper still spans 0 up to the present value, and the player
  // can step down to it.
  if (lowest > most) return {0, present};
  // This downward scan stops no lower than `lowest`, because keeps(lowest) is already known to
  // hold.
  int32_t highest = most;
  while (!keeps(highest)) --highest;
  // Widening the range to take in `present` keeps a value that is now out of range on the stepper,
  // rather than trimming it.
  return {std::min(lowest, present), std::max(highest, present)};
}

// The present pick of `skill`, or an unlearned one.
dotacalc::builds::TSkillPick PresentPick(const HeroItemsPicks& picks, const heroes::Skill& skill) {
  // A skill with no pick yet is measured as an unlearned pick of that skill, so its present level
  // and stacks come from a default TSkillPick.
  const dotacalc::builds::TSkillPick* pick = picks.skills.Find(skill);
  return pick != nullptr ? *pick : dotacalc::builds::TSkillPick{&skill};
}

}  // namespace

// Empty slots are skipped and the filled ones keep their slot order, so the build sees the items
// without gaps.
std::vector<heroes::ItemChoice> HeroItemsPicks::Items() const {
  std::vector<heroes::ItemChoice> items;
  for (const std::optional<heroes::ItemChoice>& slot : itemSlots) {
    if (slot) items.push_back(*slot);
  }
  return items;
}

// The classic name is added in full-width brackets only when it exists and differs from the
// current name.
std::string HeroChineseCaption(const heroes::Hero& hero) {
  std::string caption(hero.nameZh);
  if (!hero.nameZhClassic.empty() && hero.nameZhClassic != hero.nameZh) {
    caption += "（" + std::string(hero.nameZhClassic) + "）";
  }
  return caption;
}

// The English caption is the English name alone.
std::string HeroEnglishCaption(const heroes::Hero& hero) { return std::string(hero.nameEn); }

// The key comes first. The first alias follows after a full-width semicolon, and each later alias
// after an enumeration comma.
std::string HeroRowTip(const heroes::Hero& hero) {
  std::string tip(hero.key);
  for (size_t n = 0; n < hero.aliases.size(); ++n) {
    tip += (n == 0 ? "；" : "、") + std::string(hero.aliases[n]);
  }
  return tip;
}

// Both names are separated by one space.
std::string ItemSlotText(const heroes::ItemChoice& choice) {
  std::string text = std::string(choice.item->nameZh) + ' ' + std::string(choice.item->nameEn);
  // Only items that take an attribute get the bracketed part; with no attribute chosen, the
  // bracket holds a fixed phrase instead of an attribute name.
  if (choice.item->TakesAttribute()) {
    text += "（" +
            (choice.attribute ? std::string(dotacalc::builds::AttributeName(*choice.attribute))
                              : "英雄主属性") +
            "）";
  }
  return text;
}

// The list is built on the first call and reused afterwards, so the returned reference stays valid
// for the life of the program.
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

// Each item the search finds is expanded through ChoicesOf, so the texts follow the search order,
// and an item that takes an attribute adds all four of its texts.
std::vector<std::string> ItemSlotTextsFor(std::string_view typed) {
  std::vector<std::string> texts;
  for (const heroes::Item* item :
       heroes::SearchItemNames(heroes::DefaultGameData(), typed).entries) {
    for (const heroes::ItemChoice& choice : ChoicesOf(*item)) texts.push_back(ItemSlotText(choice));
  }
  return texts;
}

// The note is derived from the search result together with the raw typed text.
HeroSearchShown SearchHeroesFor(std::string_view typed) {
  HeroSearchShown shown{heroes::SearchHeroNames(heroes::DefaultGameData(), typed), {}};
  shown.note = heroes::SearchNote(shown.search, typed);
  return shown;
}

// The checks run in order: blank text, then an exact slot text, then FindItems, whose attribute
// problem is reported before any count of matches is looked at.
ItemSlotReading ReadItemSlot(std::string_view text) {
  const std::string_view typed = Trimmed(text);
  if (typed.empty()) return {};
  // An exact match on a slot text is checked before FindItems, so every text the slot itself
  // offers reads back as its own choice.
  for (const heroes::ItemChoice& choice : ItemSlotChoices()) {
    if (ItemSlotText(choice) == typed) return {choice, {}};
  }
  const heroes::ItemLookup lookup = heroes::FindItems(heroes::DefaultGameData(), typed);
  if (lookup.attributeNotTaken)
    return {std::nullopt, Problem(TMessage::AttributeNotTaken, {typed})};
  // A single match is taken; none gets a "did you mean" problem; several get a problem that lists
  // each of them as its slot text.
  if (lookup.matches.size() == 1) return {lookup.matches.front(), {}};
  if (lookup.matches.empty()) {
    return {std::nullopt, Problem(TMessage::NoItemNamed, {typed, DidYouMean(typed)})};
  }
  std::vector<std::string> names;
  for (const heroes::ItemChoice& match : lookup.matches) names.push_back(ItemSlotText(match));
  return {std::nullopt,
          Problem(TMessage::ItemsOfOneName, {typed, dotacalc::ListOf(TLanguage::Chinese, names)})};
}

// The hero's own primary attribute wins; the window's value is used only when no hero is picked.
PrimaryAttribute PickedPrimary(const HeroItemsPicks& picks, PrimaryAttribute windowPrimary) {
  return picks.hero != nullptr ? picks.hero->primary : windowPrimary;
}

// The build always points at the shipped data set, and its items come from Items(), so empty slots
// never reach it.
dotacalc::builds::TBuild PickedBuild(const HeroItemsPicks& picks, PrimaryAttribute windowPrimary,
                                     int32_t level) {
  dotacalc::builds::TBuild build;
  build.data = &heroes::DefaultGameData();
  build.hero = picks.hero;
  build.items = picks.Items();
  build.skills = picks.skills;
  build.level = level;
  build.primary = PickedPrimary(picks, windowPrimary);
  return build;
}

std::vector<heroes::BoxText> PickedBoxTexts(const HeroItemsPicks& picks,
                                            PrimaryAttribute windowPrimary,
                                            std::string_view separator, int32_t level) {
  return dotacalc::builds::PickedBoxTexts(PickedBuild(picks, windowPrimary, level), separator);
}

// Without a hero there are no skill rows.
std::vector<const heroes::Skill*> PickedHeroSkills(const HeroItemsPicks& picks) {
  if (picks.hero == nullptr) return {};
  return heroes::DefaultGameData().SkillsOf(*picks.hero);
}

std::optional<std::string> BrokenPickedSkillRule(const HeroItemsPicks& picks, int32_t level) {
  return dotacalc::builds::BrokenSkillRule(heroes::DefaultGameData(), picks.hero, level,
                                           picks.skills);
}

// Each level gives one point, and every learned level is taken away. For example, level 16 with
// picks of 4 and 3 leaves 9; too many picks give a negative count.
int32_t SkillPointsLeft(const HeroItemsPicks& picks, int32_t level) {
  int32_t left = level;
  for (const dotacalc::builds::TSkillPick& pick : picks.skills.picks) left -= pick.level;
  return left;
}

// Every value from 0 to the skill's maxLevel is tried on a copy with only this skill's level
// changed, and the result is the run of values that keep the rules.
SkillStepRange LegalSkillLevels(const HeroItemsPicks& picks, int32_t level,
                                const heroes::Skill& skill) {
  return RangeKept(skill.maxLevel, PresentPick(picks, skill).level, [&](int32_t value) {
    return Whole(picks, level, WithPick(picks, skill, [value](auto& pick) { pick.level = value; }));
  });
}

// A skill without stacks gets {0, 0}. Otherwise each stack count up to the library's bound is
// tried in the same way as levels.
SkillStepRange LegalSkillStacks(const HeroItemsPicks& picks, int32_t level,
                                const heroes::Skill& skill) {
  if (!skill.HasStacks()) return {};
  return RangeKept(
      dotacalc::builds::kMostUnboundedStacks, PresentPick(picks, skill).stacks, [&](int32_t value) {
        return Whole(picks, level,
                     WithPick(picks, skill, [value](auto& pick) { pick.stacks = value; }));
      });
}

// The switch is allowed exactly when the picks, with only this skill's switch set to `on`, keep
// every rule at `level`.
bool SkillSwitchAllowed(const HeroItemsPicks& picks, int32_t level, const heroes::Skill& skill,
                        bool on) {
  return Whole(picks, level, WithPick(picks, skill, [on](auto& pick) { pick.on = on; }));
}

std::string SkillSwitchCaption(const heroes::Skill& skill) {
  // One active effect is enough to give the whole skill the cast caption.
  for (const heroes::SkillEffect& effect : skill.effects) {
    if (effect.kind == heroes::SkillKind::Active) return "施放中";
  }
  return "条件成立";
}

std::vector<std::string> PickedNotes(const HeroItemsPicks& picks, int32_t level) {
  // When the skills break a rule, the copy drops every skill, so NotesOf sees only the hero and
  // the items and no skill lines are added.
  HeroItemsPicks noted_picks = picks;
  if (BrokenPickedSkillRule(picks, level)) noted_picks.skills = {};
  const dotacalc::builds::TBuildNotes noted =
      dotacalc::builds::NotesOf(PickedBuild(noted_picks, PrimaryAttribute::Strength, level));
  std::vector<std::string> notes;
  if (noted.hero != nullptr && !noted.hero->notesZh.empty()) {
    notes.push_back(HeroChineseCaption(*noted.hero) + ' ' + HeroEnglishCaption(*noted.hero) + "：" +
                    std::string(noted.hero->notesZh));
  }
  // The items come from the notes NotesOf returns, not straight from the slots.
  for (const heroes::Item* item : noted.items) {
    notes.push_back(std::string(item->nameZh) + ' ' + std::string(item->nameEn) + "：" +
                    std::string(item->notesZh));
  }
  for (const dotacalc::builds::TSkillEffectValue& part : noted.unfedSkills) {
    notes.push_back(std::string(part.skill->nameEn) + "：报告中未计入：" +
                    std::string(part.effect->notes));
  }
  // Each of these lines names the box that the effect's edit maps to, with the value written using
  // "." as the separator.
  for (const dotacalc::builds::TSkillEffectValue& part : noted.skillsNotHeld) {
    notes.push_back(std::string(part.skill->nameEn) + "：" +
                    dotacalc::HeroInputFieldOfEdit(part.effect->edit).caption + " " +
                    part.value.Text(".") + " 未写入：该框只收整数。");
  }
  return notes;
}

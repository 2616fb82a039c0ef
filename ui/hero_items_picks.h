// SPDX-License-Identifier: MIT
// What the hero-and-items dialog picks: a hero, six item slots and the
// hero's learned skills, the texts it shows for them, how a slot's typed
// text is read, how far each skill's stepper may go, and the box texts the
// picks put in the window. No widgets and no Qt here: every text is UTF-8 in
// the library's types, turned into the toolkit's strings at the widget's
// edge, so that another platform's window reuses it whole; the picks are a
// build, whose texts come from the build library.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builds/build.h"
#include "core/hero_inputs.h"
#include "heroes/box_texts.h"
#include "heroes/game_data.h"
#include "heroes/name_search.h"

// A hero, or none, the inventory's slots, each empty or holding an item,
// and the hero's learned skills (none without a hero).
struct HeroItemsPicks {
  const dotacalc::heroes::Hero* hero = nullptr;
  std::array<std::optional<dotacalc::heroes::ItemChoice>, dotacalc::heroes::kMaxItems> itemSlots;
  dotacalc::builds::TBuildSkills skills;

  // The filled slots in slot order: itemSlots {Bracer, empty, Yasha, ...} give
  // {Bracer, Yasha}.
  std::vector<dotacalc::heroes::ItemChoice> Items() const;

  bool operator==(const HeroItemsPicks&) const = default;
};

// A hero as the list shows it: the Chinese name with the classic map's name
// beside it where the two differ, and the English name. Pudge gives
// {"帕吉（屠夫）", "Pudge"}; Windrunner {"风行者", "Windranger"}.
std::string HeroChineseCaption(const dotacalc::heroes::Hero& hero);
std::string HeroEnglishCaption(const dotacalc::heroes::Hero& hero);

// What a hero row's tip says: the key and the other names a search takes,
// "pudge；TF、胖子、Butcher".
std::string HeroRowTip(const dotacalc::heroes::Hero& hero);

// An item slot's text for `choice`: the Chinese and the English name, and
// for Power Treads the attribute it is set to. Bracer gives "护腕 Bracer";
// Power Treads set to Agility "动力鞋 Power Treads（敏捷）", without an
// attribute "动力鞋 Power Treads（英雄主属性）".
std::string ItemSlotText(const dotacalc::heroes::ItemChoice& choice);

// Every text an item slot offers, in table order, Power Treads once without
// an attribute and once for each attribute: first "攻击之爪 Blades of Attack".
const std::vector<dotacalc::heroes::ItemChoice>& ItemSlotChoices();

// The slot texts for what a player has typed, best first (the library's
// SearchItemNames, Power Treads with all its attributes), or, when nothing
// is found, those of the closest names: "yas" starts with "夜叉 Yasha";
// "yasa" (a "did you mean") gives "夜叉 Yasha"; "Diffusal" both levels of
// Diffusal Blade.
std::vector<std::string> ItemSlotTextsFor(std::string_view typed);

// What the hero search shows for `typed`: the library's SearchHeroNames
// on the shipped data set, and its SearchNote, which says why no hero was
// chosen by it: "找不到英雄“剑胜”，您是不是要找：剑圣？" for a "did you mean";
// "“BM”可指多位英雄：主宰（剑圣）、兽王" for a name of several heroes.
struct HeroSearchShown {
  dotacalc::heroes::THeroSearch search;
  std::string note;
};
HeroSearchShown SearchHeroesFor(std::string_view typed);

// What a slot's text names: an item, nothing (an empty text), or a problem
// to tell the player.
struct ItemSlotReading {
  std::optional<dotacalc::heroes::ItemChoice> choice;
  std::string problem;  // empty when the text reads

  bool Reads() const { return problem.empty(); }
};

// Reads a slot's text: empty (white space only) is an empty slot; a text of
// ItemSlotText, or any name FindItems takes ("bracer", "Black King Bar",
// "护腕", "power_treads:agi", "bkb", "假腿"), is its item; anything else is
// a problem that names the text and the closest names, or the items of an
// ambiguous name. "yasha" reads as Yasha; "yasa" has the problem
// "找不到物品“yasa”，您是不是要找：yasha？".
ItemSlotReading ReadItemSlot(std::string_view text);

// The primary attribute the picks stand for: the hero's, or
// `windowPrimary` when no hero is picked.
dotacalc::PrimaryAttribute PickedPrimary(const HeroItemsPicks& picks,
                                         dotacalc::PrimaryAttribute windowPrimary);

// The build the picks stand for, on the shipped data set: the hero, the
// filled slots in slot order, the skills, PickedPrimary and the window's
// `level`; nothing typed.
dotacalc::builds::TBuild PickedBuild(const HeroItemsPicks& picks,
                                     dotacalc::PrimaryAttribute windowPrimary,
                                     int32_t level = dotacalc::kMinLevel);

// The box texts the picks write into the window at the window's `level`,
// the build library's PickedBoxTexts of PickedBuild, each real with
// `separator`: the hero's boxes (HeroBoxTexts) when a hero is picked, Edit8
// when a skill in force sets the attack interval, then every bonus box of
// kItemBoxEdits (SumItemBonuses with the skills' sums added, "0" where
// nothing gives anything), Power Treads without an attribute taking
// PickedPrimary, and Edit28 when a skill gives a magic resistance. The level
// is never among them. Pudge with Bracer and Yasha and ".": Edit1 "25" ...
// Edit8 "1.7" ... Edit13 "285", then Edit9 "0", Edit14 "6", Edit15 "19",
// Edit16 "3", Edit20 "3", Edit22 "10", Edit24 "15", the others "0". Skills
// that break a rule at `level` throw std::invalid_argument naming it.
std::vector<dotacalc::heroes::BoxText> PickedBoxTexts(const HeroItemsPicks& picks,
                                                      dotacalc::PrimaryAttribute windowPrimary,
                                                      std::string_view separator,
                                                      int32_t level = dotacalc::kMinLevel);

// The abilities of the picked hero a skill row is made for, in the table's
// order (Attribute Bonus first); none without a hero.
std::vector<const dotacalc::heroes::Skill*> PickedHeroSkills(const HeroItemsPicks& picks);

// The skill-point rule the picks' skills break at hero level `level`
// (the build library's BrokenSkillRule), or nullopt: Dragon Knight at level
// 6 with Dragon Blood 4 gives "Dragon Blood level 4 needs hero level 7".
std::optional<std::string> BrokenPickedSkillRule(const HeroItemsPicks& picks, int32_t level);

// The skill points not yet spent at hero level `level`: one a level, less
// the learned levels; negative when too many are spent. Dragon Knight at
// 16 with Dragon Blood 4 and Attribute Bonus 3 has 9 left.
int32_t SkillPointsLeft(const HeroItemsPicks& picks, int32_t level);

// The values a stepper may take, lowest to highest, each keeping the build
// whole, and the value it shows: a build broken by a lower level in the
// window keeps Dragon Blood 4 at level 6 in a range of 0 to 4, so that
// nothing is trimmed behind the player's back and a step down mends it. A
// skill whose every value breaks a rule (the build broken by another
// pick) gets 0 up to its present value.
struct SkillStepRange {
  int32_t lowest = 0;
  int32_t highest = 0;

  bool operator==(const SkillStepRange&) const = default;
};

// The learned levels `skill` may take at hero level `level`, every other
// pick as it is: Dragon Knight's Dragon Blood at level 5 with nothing else
// learned goes from 0 to 3; with Attribute Bonus 2 also from 0 to 3 (5
// points at level 5); an ability levelled with another has {0, 0}.
SkillStepRange LegalSkillLevels(const HeroItemsPicks& picks, int32_t level,
                                const dotacalc::heroes::Skill& skill);

// The stacks `skill` may have at hero level `level`: Flesh Heap at level 1
// from 0 to the most the game allows at that level; {0, 0} unlearned.
SkillStepRange LegalSkillStacks(const HeroItemsPicks& picks, int32_t level,
                                const dotacalc::heroes::Skill& skill);

// True when `skill`'s switch may be turned to `on` at hero level `level`:
// Elder Dragon Form on once learned, never for a passive.
bool SkillSwitchAllowed(const HeroItemsPicks& picks, int32_t level,
                        const dotacalc::heroes::Skill& skill, bool on);

// The caption of `skill`'s switch: "施放中" (cast) for an active ability
// such as Elder Dragon Form, "条件成立" (met) for a condition such as night
// for Night Stalker.
std::string SkillSwitchCaption(const dotacalc::heroes::Skill& skill);

// What the report cannot show about the picks, one line each, in Chinese:
// the hero's note, then the note of each item that has one (once, in slot
// order), each after the name it belongs to, then what a learned skill
// gives that no box holds, in Chinese around the table's note. Axe alone gives
// {"斧王 Axe：报告中未计入：基础生命回复 2（报告按 0.25 计算）。"}; Pudge with
// Bracer gives none.
// Skills that break a rule at `level` add no line (the dialog says the rule).
std::vector<std::string> PickedNotes(const HeroItemsPicks& picks,
                                     int32_t level = dotacalc::kMinLevel);

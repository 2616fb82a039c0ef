// SPDX-License-Identifier: MIT
// A build's skills: the skill-point rules as a table of legal and illegal
// builds, and each rule by which skills combine with items, once, as the
// boxes they fill.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "builds/build.h"
#include "builds/build_link.h"
#include "heroes/default_game_data.h"

namespace dotacalc::builds {
namespace {

const heroes::TGameData& Data() { return heroes::DefaultGameData(); }

// Searches every skill of the game data by key and throws for a key none has, so a mistyped key in
// a case fails that test with the key named.
const heroes::Skill& SkillOf(std::string_view key) {
  for (const heroes::Skill& skill : Data().Skills()) {
    if (skill.key == key) return skill;
  }
  throw std::invalid_argument("no skill " + std::string(key));
}

// One skill as a case sets it.
struct TSet {
  std::string_view key;
  int32_t level = 0;
  bool on = false;
  int32_t stacks = 0;
};

TBuild SkillBuild(std::string_view hero, int32_t level, const std::vector<TSet>& sets,
                  const std::vector<std::string_view>& items = {}) {
  TBuild build;
  build.data = &Data();
  build.hero = Data().HeroByKey(hero);
  // The primary attribute is the hero's own, so the cases differ only in skills, level and items.
  build.primary = build.hero->primary;
  build.level = level;
  // Items get an empty attribute choice.
  for (std::string_view item : items) build.items.push_back({Data().ItemByKey(item), {}});
  for (const TSet& set : sets) {
    // PickOf gives the build's own pick for that skill, so the three fields are set in place; a
    // skill no case sets keeps its default pick.
    TSkillPick& pick = build.skills.PickOf(SkillOf(set.key));
    pick.level = set.level;
    pick.on = set.on;
    pick.stacks = set.stacks;
  }
  return build;
}

// nullopt for a legal build, otherwise the message of the rule it breaks, as the table's last
// column expects.
std::optional<std::string> Broken(const TBuild& build) {
  return BrokenSkillRule(Data(), build.hero, build.level, build.skills);
}

// Points and levels traced: Dragon Blood 4 plus Attribute Bonus 3 is 7 points, legal at hero level
// 7, while 4 plus 4 is 8 and fails. Elder Dragon Form opens at 6, its level 2 at 11 and level 3 at
// 16; Attribute Bonus 10 needs 19. Troll's Fervor allows 5 stacks at level 4 but only 2 at level
// 1; Invoker's Quas and Wex share at most 3 stacks.
TEST(SkillPoints, LegalAndIllegalBuilds) {
  const struct {
    std::string_view hero;
    int32_t level;
    std::vector<TSet> sets;
    std::optional<std::string> broken;  // nullopt: legal
  } cases[] = {
      {"dragon_knight", 16, {{"dragon_knight_dragon_blood", 4}, {"attribute_bonus", 3}}, {}},
      {"dragon_knight", 7, {{"dragon_knight_dragon_blood", 4}}, {}},
      {"dragon_knight",
       6,
       {{"dragon_knight_dragon_blood", 4}},
       "Dragon Blood level 4 needs hero level 7"},
      {"dragon_knight",
       25,
       {{"dragon_knight_dragon_blood", 5}},
       "Dragon Blood level 5 is above its maximum 4"},
      {"dragon_knight", 6, {{"dragon_knight_elder_dragon_form", 1}}, {}},
      {"dragon_knight",
       10,
       {{"dragon_knight_elder_dragon_form", 2}},
       "Elder Dragon Form level 2 needs hero level 11"},
      {"dragon_knight", 16, {{"dragon_knight_elder_dragon_form", 3}}, {}},
      {"dragon_knight", 19, {{"attribute_bonus", 10}}, {}},
      {"dragon_knight",
       18,
       {{"attribute_bonus", 10}},
       "Attribute Bonus level 10 needs hero level 19"},
      {"dragon_knight",
       25,
       {{"attribute_bonus", 11}},
       "Attribute Bonus level 11 is above its maximum 10"},
      // One point per hero level: 4 + 4 points at hero level 7.
      {"dragon_knight", 7, {{"dragon_knight_dragon_blood", 4}, {"attribute_bonus", 3}}, {}},
      {"dragon_knight",
       7,
       {{"dragon_knight_dragon_blood", 4}, {"attribute_bonus", 4}},
       "8 skill points at hero level 7: one point per hero level"},
      {"dragon_knight",
       7,
       {{"dragon_knight_dragon_blood", -1}},
       "Dragon Blood level -1 is below 0"},
      {"pudge", 7, {{"dragon_knight_dragon_blood", 1}}, "Dragon Blood is not an ability of Pudge"},
      // Invoker: orbs of 7 levels at 1 .. 13, no Attribute Bonus.
      {"invoker", 13, {{"invoker_quas", 7}}, {}},
      {"invoker", 12, {{"invoker_quas", 7}}, "Quas level 7 needs hero level 13"},
      {"invoker", 25, {{"invoker_quas", 8}}, "Quas level 8 is above its maximum 7"},
      {"invoker", 5, {{"attribute_bonus", 1}}, "Attribute Bonus is not an ability of Invoker"},
      {"invoker",
       25,
       {{"invoker_alacrity", 1}},
       "Alacrity is levelled with another ability and takes no points of its own"},
      {"invoker", 5, {{"invoker_alacrity", 0, true}}, "Alacrity is switched on but not learned"},
      {"invoker", 5, {{"invoker_wex", 1}, {"invoker_alacrity", 0, true}}, {}},
      {"invoker", 5, {{"invoker_quas", 2, false, 2}, {"invoker_wex", 1, false, 1}}, {}},
      {"invoker",
       5,
       {{"invoker_quas", 2, false, 2}, {"invoker_wex", 1, false, 2}},
       "Quas, Wex: 4 stacks together, at most 3"},
      // Meepo keeps the Attribute Bonus's basic levels.
      {"meepo", 3, {{"attribute_bonus", 2}}, {}},
      {"meepo", 2, {{"attribute_bonus", 2}}, "Attribute Bonus level 2 needs hero level 3"},
      // Switches and stacks.
      {"sven", 1, {{"sven_warcry", 1, true}}, {}},
      {"sven", 1, {{"sven_warcry", 0, true}}, "Warcry is switched on but not learned"},
      {"dragon_knight",
       1,
       {{"dragon_knight_dragon_blood", 1, true}},
       "Dragon Blood has no switch: it is always in force"},
      {"troll_warlord", 7, {{"troll_warlord_fervor", 4, false, 5}}, {}},
      {"troll_warlord",
       1,
       {{"troll_warlord_fervor", 1, false, 3}},
       "Fervor 3 stacks, at most 2 at level 1"},
      {"troll_warlord",
       1,
       {{"troll_warlord_fervor", 0, false, 1}},
       "Fervor has stacks but is not learned"},
      {"sven", 1, {{"sven_warcry", 1, false, 1}}, "Warcry has no stacks"},
      {"pudge", 1, {{"pudge_flesh_heap", 1, false, 1000}}, {}},
      {"pudge", 1, {{"pudge_flesh_heap", 1, false, 1001}}, "Flesh Heap 1001 stacks, at most 1000"},
  };
  // For each case the rule check and the box filling must agree: BoxTexts throws invalid_argument
  // exactly when BrokenSkillRule names a broken rule, so an illegal build fills no boxes.
  for (const auto& c : cases) {
    const TBuild build = SkillBuild(c.hero, c.level, c.sets);
    // Several cases share a hero and level, so the trace names both beside each failure.
    SCOPED_TRACE(std::string(c.hero) + " at " + std::to_string(c.level));
    EXPECT_EQ(Broken(build), c.broken);
    if (c.broken) {
      EXPECT_THROW(BoxTexts(build, "."), std::invalid_argument);
    } else {
      EXPECT_NO_THROW(BoxTexts(build, "."));
    }
  }
}

// Some boxes of a build's texts.
struct TBox {
  int edit;
  std::string text;
};

// In the first case Attribute Bonus 3 gives 3 × 2 = 6 to each of Edit14, Edit15 and Edit16, the
// rest of each sum coming from Dragon Blood and the bracer. The fourth case is the third with the
// skill off and only boots, and Edit23 holds the 50 of the boots alone.
TEST(SkillBonuses, CombineWithTheItemsAsTheGameDoes) {
  const struct {
    const char* rule;
    TBuild build;
    std::vector<TBox> boxes;
  } cases[] = {
      {"skills and items add up; Attribute Bonus gives 2 a level to each bonus attribute",
       SkillBuild("dragon_knight", 16, {{"dragon_knight_dragon_blood", 4}, {"attribute_bonus", 3}},
                  {"bracer"}),
       {{14, "12"}, {15, "9"}, {16, "9"}, {21, "12"}, {25, "5"}}},
      {"percentage move speed adds to the highest of the Yasha group",
       SkillBuild("sven", 1, {{"sven_warcry", 1, true}}, {"yasha", "sange_and_yasha"}),
       {{22, "28"}, {21, "4"}}},
      {"flat move speed adds to the highest boots",
       SkillBuild("dragon_knight", 6, {{"dragon_knight_elder_dragon_form", 1, true}},
                  {"boots", "phase_boots"}),
       {{23, "75"}}},
      {"an active skill switched off adds nothing",
       SkillBuild("dragon_knight", 6, {{"dragon_knight_elder_dragon_form", 1}}, {"boots"}),
       {{23, "50"}}},
      {"skills' magic resistances multiply in the skills' box, apart from the items'",
       SkillBuild("pudge", 7, {{"pudge_flesh_heap", 4}}, {"cloak"}),
       {{9, "15"}, {28, "16"}}},
      {"stacks count per stack; Warpath's first stack apart",
       SkillBuild("bristleback", 16, {{"bristleback_warpath", 3, false, 4}}),
       {{20, "120"}, {22, "19"}}},
      {"a skill that replaces the base attack interval sets Edit8 while on",
       SkillBuild("troll_warlord", 1, {{"troll_warlord_berserkers_rage", 1, true}}),
       {{8, "1.55"}, {17, "100"}, {21, "3"}}},
      {"a sum an integer box cannot hold exactly is left out of it",
       SkillBuild("pudge", 3, {{"pudge_flesh_heap", 2, false, 3}}),
       {{14, "0"}, {28, "8"}}},
      {"a row no box holds is never fed",
       SkillBuild("ursa", 6, {{"ursa_enrage", 1, true}}),
       {{20, "0"}}},
      {"Arcane Aura is doubled on Crystal Maiden",
       SkillBuild("crystal_maiden", 1, {{"crystal_maiden_brilliance_aura", 1}}),
       {{27, "2"}}},
  };
  // BoxTexts is built once per case, and each listed box is compared against it, the edit number
  // written beside any mismatch.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    const THeroInputTexts texts = BoxTexts(c.build, ".");
    for (const TBox& box : c.boxes) EXPECT_EQ(texts.Edit(box.edit), box.text) << "Edit" << box.edit;
  }
}

TEST(SkillBonuses, WhatNoBoxHoldsIsNamedNeverRounded) {
  // The stacks of one resistance add as one source: four layers of 16%.
  const TBuild visage = SkillBuild("visage", 7, {{"visage_gravekeepers_cloak", 4, false, 4}});
  // Four stacks of 16% add as one source to 64; multiplied as separate layers they would give 1 −
  // 0.84⁴, about 50.2.
  EXPECT_EQ(BoxTexts(visage, ".").Edit(28), "64");
  // Three kills at Flesh Heap 2 are 4.5 strength, which Edit14 cannot hold.
  const TBuild pudge = SkillBuild("pudge", 3, {{"pudge_flesh_heap", 2, false, 3}});
  // The 4.5 strength goes to the notes at its exact value rather than into Edit14, which the table
  // case showed stays "0".
  const TBuildNotes notes = NotesOf(pudge);
  ASSERT_EQ(notes.skillsNotHeld.size(), 1u);
  EXPECT_EQ(notes.skillsNotHeld[0].skill->key, "pudge_flesh_heap");
  EXPECT_EQ(notes.skillsNotHeld[0].value.Text("."), "4.5");
  // Enrage's row has no box, so the skill is named among the unfed skills while Edit20 stays "0".
  const TBuild ursa = SkillBuild("ursa", 6, {{"ursa_enrage", 1, true}});
  ASSERT_EQ(NotesOf(ursa).unfedSkills.size(), 1u);
  EXPECT_EQ(NotesOf(ursa).unfedSkills[0].skill->key, "ursa_enrage");
}

// Blur 4 gives 40 evasion, Coup de Grace 3 gives 15 crit chance and a 450 multiplier.
TEST(SkillBonuses, FightColumnsStayForTheFightFigures) {
  const TBuild build =
      SkillBuild("phantom_assassin", 16,
                 {{"phantom_assassin_blur", 4}, {"phantom_assassin_coup_de_grace", 3}});
  const TSkillBonuses bonuses = SumSkillBonuses(Data(), build.hero, build.level, build.skills);
  std::vector<std::string> seen;
  // Each fight part is written as column=value plus its stack group, so one vector comparison
  // checks values, groups and their order together.
  for (const TSkillEffectValue& part : bonuses.fight) {
    seen.push_back(std::string(part.effect->fightColumn) + "=" + part.value.Text(".") + " " +
                   std::string(part.effect->stackGroup));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"evasion_pct=40 evasion", "crit_chance=15 crit",
                                            "crit_multiplier=450 crit"}));
}

TEST(SkillLink, SkillsGoThroughTheShareLinkAsTheToolWritesThem) {
  const TBuild build = SkillBuild("dragon_knight", 16,
                                  {{"dragon_knight_dragon_blood", 4},
                                   {"attribute_bonus", 3},
                                   {"dragon_knight_elder_dragon_form", 3, true}});
  // The fragment drops the hero's prefix from each skill key and writes a switched-on skill as a
  // separate ":on" part after its level.
  const std::string fragment = BuildLinkFragment(build, ".");
  EXPECT_EQ(fragment,
            "level=16&primary=str&hero=dragon_knight&skill=dragon_blood:4&skill=attribute_bonus:3"
            "&skill=elder_dragon_form:3&skill=elder_dragon_form:on");
  rows::TShareLink link;
  // Intelligence is only the initial primary; the link's primary=str must win, since the box texts
  // compared below depend on it.
  const TBuild read = ReadBuildLink(fragment, Data(), PrimaryAttribute::Intelligence, link);
  EXPECT_EQ(read.skills, build.skills);
  EXPECT_EQ(BoxTexts(read, ".").edits, BoxTexts(build, ".").edits);
  // Every part of the written link is read back, so none is ignored.
  EXPECT_TRUE(link.ignored.empty());
}

TEST(SkillLink, SkillsALinkCannotUseAreLeftOutAndNamed) {
  const struct {
    std::string fragment;
    std::vector<std::string> ignored;  // the parts, in link order
    TMessage reason;
  } cases[] = {
      {"level=7&hero=pudge&skill=dragon_blood:1&skill=flesh_heap:1",
       {"skill=dragon_blood:1"},
       TMessage::UnknownSkill},
      {"level=7&hero=pudge&skill=flesh_heap:x", {"skill=flesh_heap:x"}, TMessage::UnknownSkill},
      {"level=2&hero=pudge&skill=flesh_heap:2&skill=attribute_bonus:1",
       {"skill=flesh_heap:2", "skill=attribute_bonus:1"},
       TMessage::SkillRuleBroken},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fragment);
    rows::TShareLink link;
    const TBuild read = ReadBuildLink(c.fragment, Data(), PrimaryAttribute::Intelligence, link);
    std::vector<std::string> parts;
    for (const rows::TIgnoredLinkPart& part : link.ignored) {
      parts.push_back(part.part);
      EXPECT_EQ(part.reason, c.reason);
    }
    EXPECT_EQ(parts, c.ignored);
    // Whatever was left out, the build read back is legal enough to fill its boxes without
    // throwing.
    EXPECT_NO_THROW(BoxTexts(read, "."));
  }
  rows::TShareLink link;
  ReadBuildLink("level=2&hero=pudge&skill=flesh_heap:2", Data(), PrimaryAttribute::Intelligence,
                link);
  // The English notice quotes each ignored part and gives the broken rule's message in
  // parentheses.
  EXPECT_EQ(rows::LinkNotice(link, nullptr, TLanguage::English),
            "parts of the link not used: \"skill=flesh_heap:2\" (against the skill-point rules:"
            " Flesh Heap level 2 needs hero level 3)");
}

}  // namespace
}  // namespace dotacalc::builds

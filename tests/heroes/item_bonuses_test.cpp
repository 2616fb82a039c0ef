// SPDX-License-Identifier: MIT
// The items' bonuses in the boxes: a handful of items checked by hand
// against the game's item file of July 2014, each stacking rule, the six
// slots, Power Treads' attribute, exact decimal sums and the notes.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "heroes/box_texts.h"
#include "heroes/default_game_data.h"
#include "heroes/game_data.h"

namespace dotacalc::heroes {
namespace {

using Boxes = std::map<int, std::string>;  // box -> text, for the boxes that are not "0"

// The slot of "key" or "key:agi" (the tests' own reading, apart from FindItems).
ItemChoice Slot(const std::string& name) {
  // Without a colon, substr(0, npos) is the whole name, so "bracer" looks up "bracer".
  const size_t colon = name.find(':');
  const Item* item = DefaultGameData().ItemByKey(name.substr(0, colon));
  // An unknown key throws std::invalid_argument, so a mistyped case name fails instead of passing
  // a null item.
  if (item == nullptr) throw std::invalid_argument("no item " + name);
  if (colon == std::string::npos) return {item, std::nullopt};
  const std::string attribute = name.substr(colon + 1);
  if (attribute == "str") return {item, PrimaryAttribute::Strength};
  if (attribute == "agi") return {item, PrimaryAttribute::Agility};
  // Any suffix other than "str" or "agi", including "int", is read as Intelligence.
  return {item, PrimaryAttribute::Intelligence};
}

// The slots of several names: {"bracer", "power_treads:agi"}.
std::vector<ItemChoice> Slots(const std::vector<std::string>& names) {
  // Slots keep the order of the names given.
  std::vector<ItemChoice> slots;
  for (const std::string& name : names) slots.push_back(Slot(name));
  return slots;
}

// The bonus boxes that are not "0" after SumItemBonuses; checks that every
// bonus box is there, once, in order.
Boxes NonZeroBoxes(const std::vector<std::string>& names,
                   PrimaryAttribute primary = PrimaryAttribute::Strength,
                   std::string_view separator = ".") {
  // `primary` is the hero's primary attribute. A Power Treads with no chosen attribute takes it,
  // as PowerTreadsTakesItsAttributeOrTheHerosPrimary shows.
  const ItemBonuses bonuses = SumItemBonuses(DefaultGameData(), Slots(names), primary, separator);
  Boxes boxes;
  // The loop stops at the shorter of the two lengths, so a wrong box count is reported instead of
  // being read past. Each box's edit must match kItemBoxEdits at the same position.
  EXPECT_EQ(bonuses.boxes.size(), kItemBoxEdits.size());
  for (size_t i = 0; i < bonuses.boxes.size() && i < kItemBoxEdits.size(); ++i) {
    EXPECT_EQ(bonuses.boxes[i].edit, kItemBoxEdits[i]);
    // Boxes reading "0" are dropped, so the expected maps list only non-zero boxes.
    if (bonuses.boxes[i].text != "0") boxes[bonuses.boxes[i].edit] = bonuses.boxes[i].text;
  }
  return boxes;
}

// `what` names the case in a failure. `expected` holds only the non-zero boxes.
struct Case {
  const char* what;
  std::vector<std::string> items;
  Boxes expected;
};

// Checks each case's non-zero boxes, the case named in a failure.
void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NonZeroBoxes(c.items), c.expected);
  }
}

// Each read off the item file's block by hand: its bonus_* keys and, where
// the carrier gets its aura, the aura's values.
TEST(ItemBonuses, SingleItemsAsTheItemFileGivesThem) {
  // These cases show where each bonus lands: 9 magic resistance, 14/15/16
  // strength/agility/intellect, 17 health, 19 percentage damage, 20 damage, 21 armour, 23 flat
  // move speed, 24 attack speed, 25 health regeneration, 26 mana regeneration percent and 27 mana
  // regeneration. An aura adds to its carrier's own value; for example, Ring of Basilius gives 1 +
  // 2 = 3 in box 21.
  ExpectCases({
      {"Bracer: bonus_strength 6, agility 3, intellect 3, damage 3",
       {"bracer"},
       {{14, "6"}, {15, "3"}, {16, "3"}, {20, "3"}}},
      {"Butterfly: agility 30, damage 30, attack speed 30",
       {"butterfly"},
       {{15, "30"}, {20, "30"}, {24, "30"}}},
      {"Heart of Tarrasque: strength 40, health 300", {"heart"}, {{14, "40"}, {17, "300"}}},
      {"Ring of Basilius: damage 6, armour 1 + aura 2, aura mana 0.65",
       {"ring_of_basilius"},
       {{20, "6"}, {21, "3"}, {27, "0.65"}}},
      {"Vladmir's: auras 15% damage, 5 armour, 0.8 mana; hp_regen 2",
       {"vladmir"},
       {{19, "15"}, {21, "5"}, {25, "2"}, {27, "0.8"}}},
      {"Assault Cuirass: armour 10 + aura 5, attack speed 35 + aura 20",
       {"assault"},
       {{21, "15"}, {24, "55"}}},
      {"Pipe of Insight: health_regen 8 + aura 4, magic_resistance 30",
       {"pipe"},
       {{9, "30"}, {25, "12"}}},
      {"Sage's Mask: bonus_mana_regen 50, a percentage", {"sobi_mask"}, {{26, "50"}}},
      {"Eul's Scepter: intellect 10, mana 150%, move speed 40 flat",
       {"cyclone"},
       {{16, "10"}, {23, "40"}, {26, "150"}}},
      {"Power Treads of strength: stat 8, move speed 50, attack speed 30",
       {"power_treads:str"},
       {{14, "8"}, {23, "50"}, {24, "30"}}},
      {"no item", {}, {}},
  });
}

// Box 23 takes the highest boots speed, not the sum: 50 and 100 give 100, and two Boots give 50.
// Phase's damage and armour and Tranquil's regeneration still add. Eul's 40 is another kind, so 50
// + 40 = 90.
TEST(ItemBonuses, BootsMoveSpeedOnlyTheHighest) {
  ExpectCases({
      {"Boots of Speed and Boots of Travel", {"boots", "travel_boots"}, {{23, "100"}}},
      {"Phase Boots and Tranquil Boots",
       {"phase_boots", "tranquil_boots"},
       {{20, "24"}, {21, "4"}, {23, "90"}, {25, "12"}}},
      {"two Boots of Speed", {"boots", "boots"}, {{23, "50"}}},
      {"boots beside Eul's, a kind of its own",
       {"boots", "cyclone"},
       {{16, "10"}, {23, "90"}, {26, "150"}}},
  });
}

// Each Treads adds 8 to its own attribute, but move speed 50 and attack speed 30 count once.
// Gloves add 15, so 30 + 15 = 45.
TEST(ItemBonuses, SeveralPowerTreadsGiveTheirAttackSpeedOnce) {
  ExpectCases({
      {"Treads of strength and of agility",
       {"power_treads:str", "power_treads:agi"},
       {{14, "8"}, {15, "8"}, {23, "50"}, {24, "30"}}},
      {"Treads beside Gloves of Haste, which add",
       {"power_treads:int", "gloves"},
       {{16, "8"}, {23, "50"}, {24, "45"}}},
  });
}

// Box 22 holds one item's percent, 10, not a sum. The Drum's 5 in box 22 is another kind, so Yasha
// with the Drum gives 10 + 5 = 15.
TEST(ItemBonuses, YashaFamilyPercentMoveSpeedOnlyTheHighest) {
  ExpectCases({
      {"Yasha and Manta Style",
       {"yasha", "manta"},
       {{14, "10"}, {15, "42"}, {16, "10"}, {22, "10"}, {24, "30"}}},
      {"Sange and Yasha beside Yasha",
       {"sange_and_yasha", "yasha"},
       {{14, "16"}, {15, "32"}, {20, "16"}, {22, "16"}, {24, "31"}}},
      {"Yasha with the Drum's aura and boots",
       {"yasha", "ancient_janggo", "boots"},
       {{14, "9"}, {15, "25"}, {16, "9"}, {20, "3"}, {22, "15"}, {23, "50"}, {24, "20"}}},
  });
}

// Box 9 takes the highest magic resistance: Cloak 15 and Hood 30 give 30, not 45. In box 25,
// Hood's 8 and Pipe's 8 add, and Pipe's aura 4 counts once: 8 + 8 + 4 = 20.
TEST(ItemBonuses, CloakHoodAndPipeMagicResistanceOnlyTheHighest) {
  ExpectCases({
      {"Cloak and Hood of Defiance", {"cloak", "hood_of_defiance"}, {{9, "30"}, {25, "8"}}},
      {"two Cloaks", {"cloak", "cloak"}, {{9, "15"}}},
      {"Hood and Pipe: both regenerations, the aura once",
       {"hood_of_defiance", "pipe"},
       {{9, "30"}, {25, "20"}}},
      {"two Pipes", {"pipe", "pipe"}, {{9, "30"}, {25, "20"}}},
  });
}

// Own bonuses add per item, and an aura counts once per kind. Two Rings give 1 + 1 + 2 = 4 armour.
// Two Cuirasses give 10 + 10 + 5 = 25 armour and 35 + 35 + 20 = 90 attack speed.
TEST(ItemBonuses, OneAuraOfEachKind) {
  ExpectCases({
      {"two Headdresses: their attributes twice, the aura once",
       {"headdress", "headdress"},
       {{14, "4"}, {15, "4"}, {16, "4"}, {25, "3"}}},
      {"Headdress and Mekansm: two kinds",
       {"headdress", "mekansm"},
       {{14, "7"}, {15, "7"}, {16, "7"}, {21, "5"}, {25, "7"}}},
      {"two Rings of Basilius: own armour twice, the aura once",
       {"ring_of_basilius", "ring_of_basilius"},
       {{20, "12"}, {21, "4"}, {27, "0.65"}}},
      {"two Assault Cuirasses", {"assault", "assault"}, {{21, "25"}, {24, "90"}}},
      {"two Drums",
       {"ancient_janggo", "ancient_janggo"},
       {{14, "18"}, {15, "18"}, {16, "18"}, {20, "6"}, {22, "5"}, {24, "5"}}},
  });
}

// With Basilius and Vladmir's, only the higher armour aura counts: Basilius's own 1 plus Vladmir's
// aura 5 is 6. Their mana auras are two kinds and add: 0.65 + 0.8 = 1.45. Beside the Cuirass,
// armour is 1 + 2 + 10 + 5 = 18.
TEST(ItemBonuses, BasiliusAquilaAndVladmirArmourAurasDoNotStack) {
  ExpectCases({
      {"Basilius and Aquila: own armour each, one aura, one mana aura",
       {"ring_of_basilius", "ring_of_aquila"},
       {{14, "3"}, {15, "9"}, {16, "3"}, {20, "15"}, {21, "4"}, {27, "0.65"}}},
      {"Basilius and Vladmir's: the higher armour aura; two kinds of mana aura",
       {"ring_of_basilius", "vladmir"},
       {{19, "15"}, {20, "6"}, {21, "6"}, {25, "2"}, {27, "1.45"}}},
      {"armour auras beside the Assault Cuirass's, another kind",
       {"ring_of_basilius", "assault"},
       {{20, "6"}, {21, "18"}, {24, "55"}, {27, "0.65"}}},
  });
}

// Bonuses with no stacking rule add: two Bracers double each box, and Sage's Mask 50 plus Void
// Stone 100 is 150.
TEST(ItemBonuses, EverythingElseAddsUp) {
  ExpectCases({
      {"two Bracers", {"bracer", "bracer"}, {{14, "12"}, {15, "6"}, {16, "6"}, {20, "6"}}},
      {"Chainmail and Buckler",
       {"chainmail", "buckler"},
       {{14, "2"}, {15, "2"}, {16, "2"}, {21, "10"}}},
      {"Sage's Mask and Void Stone", {"sobi_mask", "void_stone"}, {{26, "150"}}},
  });
}

// Power Treads with no chosen attribute adds its 8 to the hero's primary box. A chosen attribute
// overrides the primary.
TEST(ItemBonuses, PowerTreadsTakesItsAttributeOrTheHerosPrimary) {
  const struct {
    std::string treads;
    PrimaryAttribute heroPrimary;
    int box;
  } cases[] = {
      {"power_treads", PrimaryAttribute::Strength, 14},
      {"power_treads", PrimaryAttribute::Agility, 15},
      {"power_treads", PrimaryAttribute::Intelligence, 16},
      {"power_treads:agi", PrimaryAttribute::Strength, 15},
      {"power_treads:int", PrimaryAttribute::Agility, 16},
      {"power_treads:str", PrimaryAttribute::Intelligence, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.treads + " on a hero of primary " + std::string(AttributeKey(c.heroPrimary)));
    EXPECT_EQ(NonZeroBoxes({c.treads}, c.heroPrimary),
              (Boxes{{c.box, "8"}, {23, "50"}, {24, "30"}}));
  }
  // Choosing an attribute for an item that takes none throws std::invalid_argument.
  const std::vector<ItemChoice> bracerWithAttribute = {
      {DefaultGameData().ItemByKey("bracer"), PrimaryAttribute::Agility}};
  EXPECT_THROW(
      SumItemBonuses(DefaultGameData(), bracerWithAttribute, PrimaryAttribute::Strength, "."),
      std::invalid_argument);
}

// Each Iron Branch adds 1 to three attributes, so six give 6. A seventh slot throws, and so does a
// slot with a null item.
TEST(ItemBonuses, SixSlotsAndNoSeventh) {
  const std::vector<std::string> six(6, "branches");
  EXPECT_EQ(NonZeroBoxes(six), (Boxes{{14, "6"}, {15, "6"}, {16, "6"}}));
  const std::vector<ItemChoice> seven = Slots(std::vector<std::string>(7, "branches"));
  EXPECT_THROW(SumItemBonuses(DefaultGameData(), seven, PrimaryAttribute::Strength, "."),
               std::invalid_argument);
  const std::vector<ItemChoice> empty = {{nullptr, std::nullopt}};
  EXPECT_THROW(SumItemBonuses(DefaultGameData(), empty, PrimaryAttribute::Strength, "."),
               std::invalid_argument);
}

TEST(ItemBonuses, RealBoxesAreExactDecimalsWithTheSeparator) {
  // 0.65 + 0.8 is 1.45 exactly; in doubles it is 1.4500000000000002.
  EXPECT_EQ(NonZeroBoxes({"ring_of_basilius", "vladmir"}, PrimaryAttribute::Strength, ",").at(27),
            "1,45");
  EXPECT_EQ(NonZeroBoxes({"ring_of_basilius"}, PrimaryAttribute::Strength, "·").at(27), "0·65");
  // Basilius's 3 plus Chainmail's 5 is 8. A whole sum in a real box is written without a
  // separator.
  EXPECT_EQ(NonZeroBoxes({"ring_of_basilius", "chainmail"}, PrimaryAttribute::Strength, ",").at(21),
            "8");
  // Both an empty separator and a one-byte separator of \xC3 are refused even with no slots.
  EXPECT_THROW(SumItemBonuses(DefaultGameData(), {}, PrimaryAttribute::Strength, ""),
               std::invalid_argument);
  EXPECT_THROW(SumItemBonuses(DefaultGameData(), {}, PrimaryAttribute::Strength, "\xC3"),
               std::invalid_argument);
}

// Each noted item is listed once, in order of first appearance. The two Butterflies give one
// entry, and Bracer has no notes, so only Butterfly and Heart remain.
TEST(ItemBonuses, NotesOfTheItemsThatHaveThemOnceEach) {
  const ItemBonuses bonuses =
      SumItemBonuses(DefaultGameData(), Slots({"butterfly", "bracer", "heart", "butterfly"}),
                     PrimaryAttribute::Agility, ".");
  ASSERT_EQ(bonuses.notedItems.size(), 2u);
  EXPECT_EQ(bonuses.notedItems[0]->key, "butterfly");
  EXPECT_NE(bonuses.notedItems[0]->notesEn.find("35% evasion"), std::string_view::npos);
  EXPECT_NE(bonuses.notedItems[0]->notesZh.find("35% 闪避"), std::string_view::npos);
  EXPECT_EQ(bonuses.notedItems[1]->key, "heart");
  EXPECT_NE(bonuses.notedItems[1]->notesEn.find("2% of maximum hit points"),
            std::string_view::npos);
}

// The notes name what no box holds for the items of the brief's kinds.
TEST(ItemNotes, EvasionLifestealCriticalStrikesAndHeartsRegeneration) {
  // An empty inNotes means the item has no English notes. Otherwise the phrase must appear in the
  // English notes, and the Chinese notes must not be empty.
  const struct {
    std::string_view key;
    std::string_view inNotes;
  } cases[] = {
      {"butterfly", "evasion"},
      {"heavens_halberd", "evasion"},
      {"satanic", "lifesteal"},
      {"helm_of_the_dominator", "lifesteal"},
      {"vladmir", "lifesteal"},
      {"greater_crit", "critical strike"},
      {"lesser_crit", "critical strike"},
      {"heart", "maximum hit points"},
      {"basher", "bash"},
      {"vanguard", "damage block"},
      {"bracer", ""},
      {"ring_of_basilius", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const Item* item = DefaultGameData().ItemByKey(c.key);
    ASSERT_NE(item, nullptr);
    if (c.inNotes.empty()) {
      EXPECT_EQ(item->notesEn, "");
    } else {
      EXPECT_NE(item->notesEn.find(c.inNotes), std::string_view::npos) << item->notesEn;
      EXPECT_FALSE(item->notesZh.empty());
    }
  }
}

}  // namespace
}  // namespace dotacalc::heroes

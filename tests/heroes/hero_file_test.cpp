// SPDX-License-Identifier: MIT
// Every hero of the game's hero file against the boxes the library fills,
// read from the file by the tests' own KeyValues reader; and the window's
// default hero, which is the file's Windrunner.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/exact_decimal.h"
#include "heroes/box_texts.h"
#include "heroes/default_game_data.h"
#include "heroes/game_data.h"
#include "key_values.h"

namespace dotacalc::heroes {
namespace {

const std::string kHeroFile = std::string(DOTACALC_GAME_DATA_DIR) + "/npc_heroes-2013-07.txt";
const std::string kHeroPrefix = "npc_dota_hero_";
const std::string kBaseHero = "npc_dota_hero_base";

// The whole file's bytes; empty when it cannot be read.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// `text` without the white space around it ("21\t" is 21 to the game).
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// One hero of the file: its block over the base block's defaults.
struct FileHero {
  std::string key;  // without npc_dota_hero_
  std::map<std::string, std::string> values;

  std::string Value(const std::string& name) const { return Trimmed(values.at(name)); }
  int Whole(const std::string& name) const { return std::stoi(Value(name)); }
};

// Every hero block of the hero file in its order, over the base block's
// values, which land in `base`: the first is antimage.
std::vector<FileHero> ReadFileHeroes(std::map<std::string, std::string>& base) {
  const testing::KeyValuesBlock root = testing::ReadKeyValues(ReadFile(kHeroFile));
  const testing::KeyValuesBlock& heroes = *root.blocks.at(0).second;
  for (const auto& [name, block] : heroes.blocks) {
    if (name == kBaseHero) base = block->values;
  }
  std::vector<FileHero> result;
  for (const auto& [name, block] : heroes.blocks) {
    if (!name.starts_with(kHeroPrefix) || name == kBaseHero) continue;
    FileHero hero{name.substr(kHeroPrefix.size()), base};
    for (const auto& [key, value] : block->values) hero.values[key] = value;
    result.push_back(hero);
  }
  return result;
}

// The boxes as the data README maps the file onto them, "." as separator:
// Windrunner's Edit10 is AttackDamageMin 22 + intelligence 22, "44".
std::map<int, std::string> ExpectedBoxes(const FileHero& hero, PrimaryAttribute primary) {
  const std::map<PrimaryAttribute, std::string> primaryBase = {
      {PrimaryAttribute::Strength, "AttributeBaseStrength"},
      {PrimaryAttribute::Agility, "AttributeBaseAgility"},
      {PrimaryAttribute::Intelligence, "AttributeBaseIntelligence"}};
  const int damageBonus = hero.Whole(primaryBase.at(primary));
  const double armor = std::stod(hero.Value("ArmorPhysical"));
  return {
      {1, hero.Value("AttributeBaseStrength")},
      {2, hero.Value("AttributeBaseAgility")},
      {3, hero.Value("AttributeBaseIntelligence")},
      {4, hero.Value("AttributeStrengthGain")},
      {5, hero.Value("AttributeAgilityGain")},
      {6, hero.Value("AttributeIntelligenceGain")},
      {7, hero.Value("StatusHealth")},
      {8, hero.Value("AttackRate")},
      {10, std::to_string(hero.Whole("AttackDamageMin") + damageBonus)},
      {11, std::to_string(hero.Whole("AttackDamageMax") + damageBonus)},
      {12, std::to_string(static_cast<int>(armor + 1))},
      {13, hero.Value("MovementSpeed")},
  };
}

// The hero's AttributePrimary: DOTA_ATTRIBUTE_INTELLECT is Intelligence.
std::optional<PrimaryAttribute> PrimaryOf(const FileHero& hero) {
  const std::string code = hero.Value("AttributePrimary");
  if (code == "DOTA_ATTRIBUTE_STRENGTH") return PrimaryAttribute::Strength;
  if (code == "DOTA_ATTRIBUTE_AGILITY") return PrimaryAttribute::Agility;
  if (code == "DOTA_ATTRIBUTE_INTELLECT") return PrimaryAttribute::Intelligence;
  return std::nullopt;
}

// True when the hero's file sets a constant of the report to its own value:
// Axe (StatusHealthRegen 2), Meepo (MagicalResistance 35).
bool DiffersFromReport(const FileHero& hero, const std::map<std::string, std::string>& base) {
  for (const char* key : {"StatusHealthRegen", "MagicalResistance"}) {
    if (std::stod(hero.Value(key)) != std::stod(Trimmed(base.at(key)))) return true;
  }
  return false;
}

TEST(HeroFile, EveryHeroFillsTheBoxesAsTheFileSays) {
  if (!std::filesystem::exists(kHeroFile)) GTEST_SKIP() << "no shared game data at " << kHeroFile;
  std::map<std::string, std::string> base;
  const std::vector<FileHero> fileHeroes = ReadFileHeroes(base);
  ASSERT_EQ(DefaultGameData().Heroes().size(), fileHeroes.size())
      << "every hero of the file, none besides";
  for (size_t i = 0; i < fileHeroes.size(); ++i) {
    const FileHero& expected = fileHeroes[i];
    const Hero& hero = DefaultGameData().Heroes()[i];
    SCOPED_TRACE(expected.key);
    ASSERT_EQ(hero.key, expected.key);
    ASSERT_EQ(std::optional(hero.primary), PrimaryOf(expected));
    for (const BoxText& box : HeroBoxTexts(hero, ".")) {
      EXPECT_EQ(box.text, ExpectedBoxes(expected, hero.primary).at(box.edit)) << "Edit" << box.edit;
    }
    EXPECT_EQ(!hero.notesEn.empty(), DiffersFromReport(expected, base));
    EXPECT_EQ(hero.notesEn.empty(), hero.notesZh.empty());
  }
}

TEST(HeroFile, NotesNameTheHerosOwnValue) {
  struct Case {
    std::string_view key;
    std::string_view inNotes;
  };
  const Case cases[] = {{"axe", "regeneration 2 "}, {"nyx_assassin", "2.5"}, {"nevermore", "0.5"},
                        {"juggernaut", "0.75"},     {"meepo", "35%"},        {"windrunner", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const Hero* hero = DefaultGameData().HeroByKey(c.key);
    ASSERT_NE(hero, nullptr);
    if (c.inNotes.empty()) {
      EXPECT_EQ(hero->notesEn, "");
    } else {
      EXPECT_NE(hero->notesEn.find(c.inNotes), std::string_view::npos) << hero->notesEn;
    }
  }
}

TEST(HeroBoxes, TheWindowsDefaultHeroIsWindrunner) {
  const Hero* windrunner = DefaultGameData().HeroByKey("windrunner");
  ASSERT_NE(windrunner, nullptr);
  EXPECT_EQ(windrunner->primary, PrimaryAttribute::Intelligence);
  const THeroInputTexts initial = InitialHeroInputTexts();
  for (const BoxText& box : HeroBoxTexts(*windrunner, ".")) {
    SCOPED_TRACE("Edit" + std::to_string(box.edit));
    // The same number: Edit8 opens as "1.50", the file writes "1.5".
    EXPECT_EQ(ExactDecimal::Parse(box.text), ExactDecimal::Parse(initial.Edit(box.edit)));
  }
}

TEST(HeroBoxes, RealBoxesTakeTheSeparatorIntegerBoxesNone) {
  const Hero* antimage = DefaultGameData().HeroByKey("antimage");
  ASSERT_NE(antimage, nullptr);
  const std::vector<BoxText> comma = HeroBoxTexts(*antimage, ",");
  const std::vector<BoxText> middleDot = HeroBoxTexts(*antimage, "·");
  const std::vector<BoxText> fullStop = HeroBoxTexts(*antimage, ".");
  ASSERT_EQ(comma.size(), kHeroBoxEdits.size());
  for (size_t i = 0; i < fullStop.size(); ++i) {
    std::string withComma = fullStop[i].text, withDot = fullStop[i].text;
    if (const size_t point = withComma.find('.'); point != std::string::npos) {
      withComma.replace(point, 1, ",");
      withDot.replace(point, 1, "·");
    }
    EXPECT_EQ(comma[i].text, withComma);
    EXPECT_EQ(middleDot[i].text, withDot);
  }
  EXPECT_EQ(comma[7], (BoxText{8, "1,45"}));  // Anti-Mage's attack interval
  EXPECT_THROW(HeroBoxTexts(*antimage, ""), std::invalid_argument);
  EXPECT_THROW(HeroBoxTexts(*antimage, ",,"), std::invalid_argument);
}

TEST(HeroBoxes, WritingLeavesTheOtherBoxesAlone) {
  THeroInputTexts texts = InitialHeroInputTexts();
  texts.Edit(14) = "7";
  const Hero* pudge = DefaultGameData().HeroByKey("pudge");
  ASSERT_NE(pudge, nullptr);
  WriteBoxTexts(HeroBoxTexts(*pudge, "."), texts);
  EXPECT_EQ(texts.Edit(1), pudge->boxes[0]);
  EXPECT_EQ(texts.Edit(13), pudge->boxes[12]);
  EXPECT_EQ(texts.Edit(14), "7");
  EXPECT_EQ(texts.Edit(9), "0");
  EXPECT_EQ(texts.Edit(28), "0");
}

}  // namespace
}  // namespace dotacalc::heroes

// SPDX-License-Identifier: MIT
// Every row of the curated skill table against the game's ability file,
// read by the tests' own KeyValues reader, and against the skills the
// library reads from data/skills.tsv: a value typed wrong anywhere fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/exact_decimal.h"
#include "heroes/default_game_data.h"
#include "heroes/text_table.h"
#include "key_values.h"

namespace dotacalc::heroes {
namespace {

const std::string kDataDir = DOTACALC_GAME_DATA_DIR;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

ExactDecimal Number(const std::string& text) {
  const std::optional<ExactDecimal> value = ExactDecimal::Parse(text);
  if (!value) throw std::runtime_error("not a number: " + text);
  return *value;
}

// `values` as numbers for `levels` levels, one value meaning all of them.
std::vector<ExactDecimal> PerLevel(const std::vector<std::string>& values, size_t levels) {
  std::vector<ExactDecimal> numbers;
  for (size_t level = 0; level < levels; ++level) {
    numbers.push_back(Number(values.size() == 1 ? values[0] : values.at(level)));
  }
  return numbers;
}

// The curated column's box, as the data README maps the columns; 0 for a fight column.
int EditOfColumn(const std::string& column) {
  static const std::map<std::string, int> kEdits = {{"magic_resist_pct", 28},
                                                    {"str", 14},
                                                    {"agi", 15},
                                                    {"int", 16},
                                                    {"hp", 17},
                                                    {"mp", 18},
                                                    {"base_damage_pct", 19},
                                                    {"damage", 20},
                                                    {"armor", 21},
                                                    {"move_speed_pct", 22},
                                                    {"move_speed", 23},
                                                    {"attack_speed_pct", 24},
                                                    {"hp_regen", 25},
                                                    {"mp_regen", 27}};
  const auto found = kEdits.find(column);
  return found == kEdits.end() ? 0 : found->second;
}

// The values the ability file writes for `special` of `ability`: its
// AbilitySpecial entry, or the ability's own key (AbilityDamage).
std::vector<std::string> FileValues(const testing::KeyValuesBlock& ability,
                                    const std::string& special) {
  if (ability.values.count(special)) return Words(ability.values.at(special));
  for (const auto& [name, block] : ability.blocks) {
    if (name != "AbilitySpecial") continue;
    for (const auto& [index, entry] : block->blocks) {
      if (entry->values.count(special)) return Words(entry->values.at(special));
    }
  }
  return {};
}

TEST(SkillFile, EveryCuratedRowIsTheAbilityFilesAndTheLibrarys) {
  const std::string curatedText = ReadFile(kDataDir + "/skills-curated.tsv");
  const std::string abilityText = ReadFile(kDataDir + "/npc_abilities-2013-07.txt");
  if (curatedText.empty() || abilityText.empty()) GTEST_SKIP() << "no shared game data";
  const TsvTable curated(curatedText);
  const TextTable table = curated.Table();
  const testing::KeyValuesBlock root = testing::ReadKeyValues(abilityText);
  std::map<std::string, const testing::KeyValuesBlock*> abilities;
  for (const auto& [name, block] : root.blocks.at(0).second->blocks) abilities[name] = block.get();
  const auto cell = [&](size_t row, const char* column) {
    return std::string(table.Cell(row, table.ColumnOf(column)));
  };
  const TGameData& data = DefaultGameData();
  for (size_t row = 0; row < table.RowCount(); ++row) {
    const std::string key = cell(row, "key"), special = cell(row, "special_key");
    const std::string notes = cell(row, "notes"), column = cell(row, "box");
    SCOPED_TRACE(key + " " + special);
    ASSERT_TRUE(abilities.count(key));
    const size_t levels = std::stoul(cell(row, "max_level"));
    const std::vector<ExactDecimal> listed = PerLevel(Words(cell(row, "values")), levels);
    const std::vector<std::string> written = FileValues(*abilities[key], special);
    ASSERT_FALSE(written.empty());
    const std::vector<ExactDecimal> file = PerLevel(written, levels);
    for (size_t level = 0; level < levels; ++level) {
      const ExactDecimal& value = file[level];
      const bool converted = notes.find("converted:") != std::string::npos;
      // The conversions the notes name: a running total of a per-level value, a loss made negative.
      ExactDecimal total;
      for (size_t n = 0; n <= level; ++n) total = total + value;
      EXPECT_TRUE(
          listed[level] == value ||
          (converted && (listed[level] == total || listed[level] == ExactDecimal() - value)))
          << "level " << level + 1;
    }
    // The library's effect of the same box holds the curated values, an aura
    // doubled on its caster where the notes say so.
    const Skill* skill = nullptr;
    for (const Skill& s : data.Skills()) {
      if (s.key == key) skill = &s;
    }
    ASSERT_NE(skill, nullptr);
    const int edit = EditOfColumn(column);
    bool found = false;
    for (const SkillEffect& effect : skill->effects) {
      if (effect.edit != edit || (edit == 0 && effect.fightColumn != column)) continue;
      bool same = true;
      for (size_t level = 0; level < levels; ++level) {
        const ExactDecimal own = Number(std::string(effect.values.at(level)));
        const bool doubled = notes.find("doubled on") != std::string::npos;
        same = same && (own == listed[level] || (doubled && own == listed[level] + listed[level]));
      }
      found = found || same;
    }
    EXPECT_TRUE(found) << "no effect on " << column << " with these values";
  }
}

}  // namespace
}  // namespace dotacalc::heroes

// SPDX-License-Identifier: MIT
// data/skills.tsv read into abilities, every number checked to be what its
// box reads, so that a bad table fails at once.
#include "heroes/skill_table.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/exact_decimal.h"
#include "core/hero_inputs.h"

namespace dotacalc::heroes {
namespace {

constexpr std::string_view kTable = "skills.tsv";

// Throws the std::logic_error of a row that does not say what the library
// needs: "skills.tsv, sven_warcry: ...".
[[noreturn]] void Fail(std::string_view key, const std::string& what) {
  throw std::logic_error(std::string(kTable) + ", " + std::string(key) + ": " + what);
}

// The words of `text` between single spaces or `separator`s: "1 3 5" gives
// {"1", "3", "5"}; "" gives none.
std::vector<std::string_view> Words(std::string_view text, char separator) {
  std::vector<std::string_view> words;
  // Each separator ends a word, so a trailing one adds nothing ("1 3 " gives {"1", "3"}), while
  // two in a row give an empty word ("1  3" gives {"1", "", "3"}), which Whole then rejects.
  while (!text.empty()) {
    const size_t end = text.find(separator);
    words.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return words;
}

// A whole number of the table: "16" is 16; "1.5" throws.
int Whole(std::string_view key, std::string_view text) {
  int value = 0;
  // The whole word must parse: a sign other than a leading "-", a space, an empty word or a value
  // outside int fails, and the end check rejects a tail such as ".5".
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    Fail(key, "'" + std::string(text) + "' is not a whole number");
  }
  return value;
}

// The whole numbers of a list cell: "2 3 4 5" gives {2, 3, 4, 5}.
std::vector<int> WholeList(std::string_view key, std::string_view text) {
  std::vector<int> numbers;
  for (std::string_view word : Words(text, ' ')) numbers.push_back(Whole(key, word));
  return numbers;
}

// Only these exact lower-case words are kinds; Fail never returns, so no value is needed after it.
SkillKind KindOf(std::string_view key, std::string_view text) {
  if (text == "passive") return SkillKind::Passive;
  if (text == "aura") return SkillKind::Aura;
  if (text == "active") return SkillKind::Active;
  if (text == "stacks") return SkillKind::Stacks;
  if (text == "condition") return SkillKind::Condition;
  Fail(key, "unknown kind '" + std::string(text) + "'");
}

// Only these exact lower-case words are counts; any other text fails the row.
SkillCount CountOf(std::string_view key, std::string_view text) {
  if (text == "level") return SkillCount::Level;
  if (text == "stack") return SkillCount::Stack;
  if (text == "first_stack") return SkillCount::FirstStack;
  if (text == "further_stacks") return SkillCount::FurtherStacks;
  if (text == "replaces") return SkillCount::Replaces;
  Fail(key, "unknown count '" + std::string(text) + "'");
}

// The box of "Edit20" (20), or 0 for a fight column ("crit_chance").
int EditOf(std::string_view key, std::string_view box) {
  // Any box not starting with "Edit" is taken as a fight column. "Edit" alone or "Edit0" fails, as
  // does a number above kHeroInputTextCount.
  if (!box.starts_with("Edit")) return 0;
  const int edit = Whole(key, box.substr(4));
  if (edit < 1 || edit > kHeroInputTextCount) Fail(key, "no box " + std::string(box));
  return edit;
}

// The effect of one row, its values checked against its box and levels.
SkillEffect ReadEffect(const TextTable& table, size_t row, int maxLevel) {
  const auto cell = [&](std::string_view column) {
    return table.Cell(row, table.ColumnOf(column));
  };
  const std::string_view key = cell("key");
  SkillEffect effect;
  const std::string_view box = cell("box");
  effect.edit = EditOf(key, box);
  // fightColumn is only filled when the box is not an edit, so it stays empty for "Edit" boxes.
  if (effect.edit == 0) effect.fightColumn = box;
  effect.values = Words(cell("values"), ' ');
  // The count is checked against the maxLevel of the ability's first row: a four-level ability
  // needs four values on every one of its rows.
  if (effect.values.size() != static_cast<size_t>(maxLevel)) {
    Fail(key, std::string(box) + " has " + std::to_string(effect.values.size()) + " values for " +
                  std::to_string(maxLevel) + " levels");
  }
  for (std::string_view value : effect.values) {
    // Parse only validates; the values are kept as text.
    if (!ExactDecimal::Parse(value)) Fail(key, "'" + std::string(value) + "' is not a number");
  }
  effect.counts = CountOf(key, cell("counts"));
  effect.kind = KindOf(key, cell("kind"));
  effect.stackGroup = cell("stack_group");
  effect.levelOf = cell("level_of");
  // Only the exact text "yes" makes it true, so an empty cell overrides the struct's default of
  // true with false.
  effect.fed = cell("fed") == "yes";
  effect.notes = cell("notes");
  effect.source = cell("source");
  return effect;
}

// A new ability from its first row.
Skill ReadSkill(const TextTable& table, size_t row) {
  const auto cell = [&](std::string_view column) {
    return table.Cell(row, table.ColumnOf(column));
  };
  Skill skill;
  skill.key = cell("key");
  skill.hero = cell("hero");
  skill.exceptHeroes = Words(cell("except_heroes"), ';');
  skill.nameEn = cell("name_en");
  skill.slot = cell("slot");
  // Only this first row's hero, name, slot and levels are kept; later rows of the same key
  // contribute effects and max_stacks only.
  skill.maxLevel = Whole(skill.key, cell("max_level"));
  skill.heroLevels = WholeList(skill.key, cell("hero_levels"));
  skill.levelledWith = cell("level_of");
  skill.maxStacks = WholeList(skill.key, cell("max_stacks"));
  if (skill.maxLevel < 1) Fail(skill.key, "no levels");
  // An ability needs exactly one of its own hero levels or a level_of ability: both, or neither,
  // fails.
  if (skill.Learnable() != skill.levelledWith.empty()) {
    Fail(skill.key, "hero levels and a level of another ability, or neither");
  }
  // With max_level 4, hero_levels needs four numbers, such as "1 3 5 7".
  if (skill.Learnable() && skill.heroLevels.size() != static_cast<size_t>(skill.maxLevel)) {
    Fail(skill.key, "hero levels not one a level");
  }
  return skill;
}

}  // namespace

bool Skill::HasSwitch() const {
  return std::any_of(effects.begin(), effects.end(),
                     [](const SkillEffect& effect) { return effect.Switched(); });
}

bool Skill::HasStacks() const {
  return std::any_of(effects.begin(), effects.end(),
                     [](const SkillEffect& effect) { return effect.kind == SkillKind::Stacks; });
}

// The group of the first stacking effect in row order that names one; an effect of another kind is
// skipped even if it has a group.
std::string_view Skill::SharedStackGroup() const {
  for (const SkillEffect& effect : effects) {
    if (effect.kind == SkillKind::Stacks && !effect.stackGroup.empty()) return effect.stackGroup;
  }
  return {};
}

std::vector<Skill> ReadSkills(const TextTable& table) {
  std::vector<Skill> skills;
  if (table.columns == 0) return skills;
  const size_t keyColumn = table.ColumnOf("key");
  for (size_t row = 0; row < table.RowCount(); ++row) {
    const std::string_view key = table.Cell(row, keyColumn);
    // A new ability starts where the key changes. Keys a, a, b, a fail on the fourth row, because
    // a is already read but is not the last ability.
    if (skills.empty() || skills.back().key != key) {
      if (std::any_of(skills.begin(), skills.end(),
                      [key](const Skill& s) { return s.key == key; })) {
        Fail(key, "rows apart from the ability's others");
      }
      // ReadSkill reads its fixed columns from this first row; the loop then reads this same row's
      // effect.
      skills.push_back(ReadSkill(table, row));
    }
    Skill& skill = skills.back();
    // ReadSkill must come first, since the effect's value count is checked against skill.maxLevel.
    skill.effects.push_back(ReadEffect(table, row, skill.maxLevel));
    // The most stacks are on the rows of its stacking effects (Quas's second row).
    const std::vector<int> most = WholeList(key, table.Cell(row, table.ColumnOf("max_stacks")));
    // When the first row gave no maximum, the first row that has one sets it.
    if (!most.empty() && skill.maxStacks.empty()) skill.maxStacks = most;
    // Every non-empty max_stacks cell must equal the adopted list, so "3 4" against "3 4 5" fails.
    // The first row's own cell is read again here and matches itself.
    if (!most.empty() && most != skill.maxStacks) Fail(key, "two different stack maximums");
  }
  return skills;
}

}  // namespace dotacalc::heroes

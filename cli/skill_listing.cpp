// SPDX-License-Identifier: MIT
// The skills' records and their readable listings.
#include "cli/skill_listing.h"

#include <algorithm>
#include <vector>

#include "builds/skill_names.h"
#include "cli/aligned_lines.h"
#include "core/utf8.h"

namespace dotacalc::cli {
namespace {

// Copies each view into an owned string, because the listing helpers join and align vectors of
// std::string.
std::vector<std::string> Texts(const std::vector<std::string_view>& views) {
  return {views.begin(), views.end()};
}

// Writes each number in decimal with std::to_string, so {1, 3, 5, 7} gives {"1", "3", "5", "7"}.
std::vector<std::string> Texts(const std::vector<int>& numbers) {
  std::vector<std::string> texts;
  for (int number : numbers) texts.push_back(std::to_string(number));
  return texts;
}

// The lowercase word that the report, the table, the CSV and the JSON show for how an effect
// counts.
std::string CountsText(heroes::SkillCount counts) {
  switch (counts) {
    case heroes::SkillCount::Level:
      return "level";
    case heroes::SkillCount::Stack:
      return "stack";
    case heroes::SkillCount::FirstStack:
      return "first_stack";
    case heroes::SkillCount::FurtherStacks:
      return "further_stacks";
    case heroes::SkillCount::Replaces:
      return "replaces";
  }
  // An enum value outside the named cases gives an empty text instead of failing.
  return {};
}

// The lowercase word shown for an effect's kind, in every format.
std::string KindText(heroes::SkillKind kind) {
  switch (kind) {
    case heroes::SkillKind::Passive:
      return "passive";
    case heroes::SkillKind::Aura:
      return "aura";
    case heroes::SkillKind::Active:
      return "active";
    case heroes::SkillKind::Stacks:
      return "stacks";
    case heroes::SkillKind::Condition:
      return "condition";
  }
  // An enum value outside the named cases gives an empty text.
  return {};
}

// The box's option name ("bonus-armor") or the fight column ("crit_chance").
std::string BoxName(const heroes::SkillEffect& effect) {
  // An edit of 0 marks an effect that has no box, so its fight column names it instead.
  if (effect.edit == 0) return std::string(effect.fightColumn);
  return HeroInputFieldOfEdit(effect.edit).option;
}

// The abilities listed: `hero`'s, or every one of the table.
std::vector<const heroes::Skill*> Listed(const heroes::TGameData& data, const heroes::Hero* hero) {
  // With a hero, its abilities come from SkillsOf; without one, every skill of the table, in table
  // order. The pointers stay valid only as long as `data` does.
  if (hero != nullptr) return data.SkillsOf(*hero);
  std::vector<const heroes::Skill*> skills;
  for (const heroes::Skill& skill : data.Skills()) skills.push_back(&skill);
  return skills;
}

// The short name --skill takes for `skill`, among its hero's abilities.
std::string ShortNameOf(const heroes::TGameData& data, const heroes::Skill& skill) {
  // If the skill's hero key finds no hero, the raw key is shown, since there are no sibling
  // abilities to shorten against.
  const heroes::Hero* owner = data.HeroByKey(skill.hero);
  if (owner == nullptr) return std::string(skill.key);
  return builds::SkillShortName(data, *owner, skill);
}

// `text` with `separator` in place of its ".".
std::string WithSeparator(std::string_view text, std::string_view separator) {
  // Only the first "." is replaced, and a text without one is returned unchanged: with separator
  // ",", "1.38" gives "1,38" and "12" stays "12".
  std::string written(text);
  if (const size_t point = written.find('.'); point != std::string::npos) {
    written.replace(point, 1, separator);
  }
  return written;
}

// The effect's values as the report and the table show them, each written with the user's
// separator.
std::vector<std::string> ValuesWith(const heroes::SkillEffect& effect, std::string_view separator) {
  std::vector<std::string> values;
  for (std::string_view value : effect.values) values.push_back(WithSeparator(value, separator));
  return values;
}

// "bonus-armor 3 6 9 12 (passive)", with what the effect's counting, group,
// stacks and feeding add: "(stacks, per stack, at most 2 3 4 5)".
std::string EffectLine(const heroes::Skill& skill, const heroes::SkillEffect& effect,
                       std::string_view separator) {
  // The box name and the values come first, then the kind opens the parenthesis. Each later clause
  // adds ", ...", and the return closes it.
  std::string line = BoxName(effect) + " " + JoinedList(ValuesWith(effect, separator), " ") + " (" +
                     KindText(effect.kind);
  // Counting by level is the usual case, so it is written only when it differs.
  if (effect.counts != heroes::SkillCount::Level) line += ", " + CountsText(effect.counts);
  // The stack limits are shown only on a Stacks effect, even if the skill lists limits for its
  // other effects too.
  if (!skill.maxStacks.empty() && effect.kind == heroes::SkillKind::Stacks) {
    line += ", at most " + JoinedList(Texts(skill.maxStacks), " ") + " stacks";
  }
  if (!effect.stackGroup.empty()) line += ", group " + std::string(effect.stackGroup);
  if (!effect.levelOf.empty()) line += ", at the level of " + std::string(effect.levelOf);
  // An unfed value is flagged because no input box can set it.
  if (!effect.fed) line += ", not fed: no box holds it";
  return line + ")";
}

std::string Report(const heroes::TGameData& data, const heroes::Hero* hero,
                   std::string_view separator) {
  // The skills are listed once, so the title's count, the aligned first lines and the effect loop
  // all use the same list and order.
  const std::vector<const heroes::Skill*> skills = Listed(data, hero);
  std::vector<TCells> firstLines;
  for (const heroes::Skill* skill : skills) {
    firstLines.push_back({ShortNameOf(data, *skill), std::string(skill->key),
                          std::string(skill->nameEn), std::string(skill->slot),
                          skill->Learnable()
                              ? "at hero levels " + JoinedList(Texts(skill->heroLevels), " ")
                              : "levelled with " + std::string(skill->levelledWith)});
  }
  // Below, aligned[i] is read as skill i's line, so AlignedLines must return one line per row, in
  // order.
  const std::vector<std::string> aligned = AlignedLines(firstLines);
  // The title goes first and is not aligned with the skills' lines.
  std::vector<std::string> lines = {
      std::to_string(skills.size()) + " skills " +
      (hero != nullptr ? "of " + std::string(hero->nameEn) + " " : "") + "in " +
      std::string(data.Version().heroes) +
      ": short name, key, English name, slot, the hero levels of its levels"};
  for (size_t i = 0; i < skills.size(); ++i) {
    lines.push_back(aligned[i]);
    for (const heroes::SkillEffect& effect : skills[i]->effects) {
      // Effect lines get a fixed four-space indent and are not aligned with one another.
      lines.push_back("    " + EffectLine(*skills[i], effect, separator));
    }
  }
  return JoinedLines(lines);
}

std::string Table(const heroes::TGameData& data, const heroes::Hero* hero,
                  std::string_view separator) {
  // The heading goes through AlignedLines together with the data rows, so every column is padded
  // to its widest cell.
  std::vector<TCells> rows = {
      {"hero", "short_name", "name_en", "box", "values", "kind", "counts", "max_stacks", "fed"}};
  for (const heroes::Skill* skill : Listed(data, hero)) {
    for (const heroes::SkillEffect& effect : skill->effects) {
      // One row per effect: a skill without effects has no row here, but it still gets its first
      // line in the report.
      rows.push_back({std::string(skill->hero), ShortNameOf(data, *skill),
                      std::string(skill->nameEn), BoxName(effect),
                      JoinedList(ValuesWith(effect, separator), " "), KindText(effect.kind),
                      CountsText(effect.counts), JoinedList(Texts(skill->maxStacks), " "),
                      effect.fed ? "yes" : "no"});
    }
  }
  return JoinedLines(AlignedLines(rows));
}

// Each builder fills only the member its kind uses and leaves the other empty.
TListingField Text(std::string text) { return {TFieldKind::Text, std::move(text), {}}; }
TListingField Number(std::string text) { return {TFieldKind::Number, std::move(text), {}}; }
TListingField List(std::vector<std::string> texts) {
  return {TFieldKind::List, {}, std::move(texts)};
}

}  // namespace

// The fifteen column names; every row below lists its fields in this same order.
TListingRecords SkillRecords(const heroes::TGameData& data, const heroes::Hero* hero) {
  TListingRecords records{
      {"hero", "key", "name_en", "short_name", "slot", "max_level", "hero_levels", "box", "values",
       "counts", "kind", "stack_group", "max_stacks", "fed", "notes"},
      {}};
  for (const heroes::Skill* skill : Listed(data, hero)) {
    for (const heroes::SkillEffect& effect : skill->effects) {
      // The values are taken as stored, without the user's separator, so the CSV and the JSON keep
      // their ".".
      records.rows.push_back(
          {Text(std::string(skill->hero)), Text(std::string(skill->key)),
           Text(std::string(skill->nameEn)), Text(ShortNameOf(data, *skill)),
           Text(std::string(skill->slot)), Number(std::to_string(skill->maxLevel)),
           List(Texts(skill->heroLevels)), Text(BoxName(effect)), List(Texts(effect.values)),
           Text(CountsText(effect.counts)), Text(KindText(effect.kind)),
           Text(std::string(effect.stackGroup)), List(Texts(skill->maxStacks)),
           Text(effect.fed ? "yes" : "no"), Text(std::string(effect.notes))});
    }
  }
  return records;
}

std::string SkillListingText(const heroes::TGameData& data, const heroes::Hero* hero,
                             TOutputFormat format, std::string_view separator) {
  // The report and the table use the separator; the CSV and the JSON are built from the records,
  // which never see it.
  switch (format) {
    case TOutputFormat::Report:
      return Report(data, hero, separator);
    case TOutputFormat::Table:
      return Table(data, hero, separator);
    case TOutputFormat::Csv:
      return ListingCsv(SkillRecords(data, hero));
    case TOutputFormat::Json:
      return ListingJson(SkillRecords(data, hero));
  }
  // An output format outside the named cases gives an empty listing.
  return {};
}

}  // namespace dotacalc::cli

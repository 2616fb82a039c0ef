// SPDX-License-Identifier: MIT
// The readable listings of the heroes and items (report and table) and the
// choice of format; the CSV and JSON records are listing_records.cpp's.
#include "cli/library_listing.h"

#include <algorithm>
#include <vector>

#include "cli/aligned_lines.h"
#include "cli/listing_records.h"
#include "cli/skill_listing.h"
#include "core/utf8.h"
#include "heroes/default_game_data.h"

namespace dotacalc::cli {
namespace {

// What starts each indented line of the report under its hero or item.
constexpr std::string_view kIndent = "    ";

// `text` with `separator` in place of its ".": "0.65" and "," give "0,65".
std::string WithSeparator(std::string_view text, std::string_view separator) {
  std::string written(text);
  if (const size_t point = written.find('.'); point != std::string::npos) {
    written.replace(point, 1, separator);
  }
  return written;
}

// True for a table number that is zero, "0" or "0.0".
bool IsZero(std::string_view number) { return number.find_first_not_of("0.") == std::string::npos; }

// The hero's names besides its English and Chinese ones: the classic
// Chinese name where it differs, then the aliases. Pudge's begin with "屠夫".
std::vector<std::string> OtherNames(const heroes::Hero& hero) {
  std::vector<std::string> names;
  if (hero.nameZhClassic != hero.nameZh) names.emplace_back(hero.nameZhClassic);
  names.insert(names.end(), hero.aliases.begin(), hero.aliases.end());
  return names;
}

// What one of `item` gives, box by box: "+8 to the attribute it is set to"
// for Power Treads, then "bonus-str +3" for each box it adds to, reals with
// `separator`.
std::vector<std::string> BonusTexts(const heroes::Item& item, std::string_view separator) {
  std::vector<std::string> texts;
  if (item.TakesAttribute()) {
    texts.push_back("+" + std::string(item.chosenAttributeBonus) +
                    " to the attribute it is set to (:str, :agi or :int; default the primary)");
  }
  for (int edit : heroes::kItemBoxEdits) {
    const std::string_view value = item.boxes[edit - 1];
    if (IsZero(value)) continue;
    const std::string sign = value.starts_with('-') ? "" : "+";
    texts.push_back(std::string(HeroInputFieldOfEdit(edit).option) + " " + sign +
                    WithSeparator(value, separator));
  }
  return texts;
}

// The parts of `item`'s bonuses of which only the highest of its group
// counts: "armor_aura_unique bonus-armor 2" for Ring of Basilius.
std::vector<std::string> StackingTexts(const heroes::Item& item, std::string_view separator) {
  std::vector<std::string> texts;
  for (const heroes::StackingPart& part : item.stackingParts) {
    texts.push_back(std::string(part.group) + " " + HeroInputFieldOfEdit(part.edit).option + " " +
                    WithSeparator(part.value, separator));
  }
  return texts;
}

// An indented line of the report, "    note: ...", when `text` is not empty.
void AddDetail(std::vector<std::string>& lines, std::string_view label, std::string_view text) {
  if (!text.empty()) lines.push_back(std::string(kIndent) + std::string(label) + std::string(text));
}

// The heroes' readable listing: a title, then per hero its aligned line
// ("axe  Axe  斧王  str") and its other names and note indented under it.
std::string HeroReport() {
  const heroes::TGameData& data = heroes::DefaultGameData();
  std::vector<TCells> firstLines;
  for (const heroes::Hero& hero : data.Heroes()) {
    firstLines.push_back({std::string(hero.key), std::string(hero.nameEn), std::string(hero.nameZh),
                          std::string(heroes::AttributeKey(hero.primary))});
  }
  const std::vector<std::string> aligned = AlignedLines(firstLines);
  std::vector<std::string> lines = {std::to_string(data.Heroes().size()) + " heroes of " +
                                    std::string(data.Version().heroes) +
                                    ": key, English and Chinese name, primary attribute"};
  for (size_t i = 0; i < aligned.size(); ++i) {
    const heroes::Hero& hero = data.Heroes()[i];
    lines.push_back(aligned[i]);
    AddDetail(lines, "also: ", JoinedList(OtherNames(hero), ", "));
    AddDetail(lines, "note: ", hero.notesEn);
  }
  return JoinedLines(lines);
}

// The items' readable listing: a title, then per item its aligned line
// ("bracer  Bracer  护腕  525 gold"), its bonuses, its stacking parts and its
// note indented under it, reals with `separator`.
std::string ItemReport(std::string_view separator) {
  const heroes::TGameData& data = heroes::DefaultGameData();
  std::vector<TCells> firstLines;
  for (const heroes::Item& item : data.Items()) {
    firstLines.push_back({std::string(item.key), std::string(item.nameEn), std::string(item.nameZh),
                          std::to_string(item.cost) + " gold"});
  }
  const std::vector<std::string> aligned = AlignedLines(firstLines);
  std::vector<std::string> lines = {std::to_string(data.Items().size()) + " items of Dota 2 " +
                                    std::string(data.Version().items) +
                                    ": key, English and Chinese name, cost, bonuses"};
  for (size_t i = 0; i < aligned.size(); ++i) {
    const heroes::Item& item = data.Items()[i];
    lines.push_back(aligned[i]);
    AddDetail(lines, "", JoinedList(BonusTexts(item, separator), ", "));
    AddDetail(lines, "only the highest of each group counts: ",
              JoinedList(StackingTexts(item, separator), ", "));
    AddDetail(lines, "note: ", item.notesEn);
  }
  return JoinedLines(lines);
}

// The heroes' table: a heading of field names, then one aligned row per
// hero: key, names, aliases, primary attribute and English note.
std::string HeroTable() {
  std::vector<TCells> rows = {
      {"key", "name_en", "name_zh", "name_zh_classic", "aliases", "primary", "notes_en"}};
  for (const heroes::Hero& hero : heroes::DefaultGameData().Heroes()) {
    rows.push_back({std::string(hero.key), std::string(hero.nameEn), std::string(hero.nameZh),
                    std::string(hero.nameZhClassic),
                    JoinedList({hero.aliases.begin(), hero.aliases.end()}, ", "),
                    std::string(heroes::AttributeKey(hero.primary)), std::string(hero.notesEn)});
  }
  return JoinedLines(AlignedLines(rows));
}

// The items' table: a heading, then one aligned row per item: key, names,
// cost, bonuses and stacking parts as in the report (reals with
// `separator`), English note.
std::string ItemTable(std::string_view separator) {
  std::vector<TCells> rows = {
      {"key", "name_en", "name_zh", "cost", "bonuses", "stacking", "notes_en"}};
  for (const heroes::Item& item : heroes::DefaultGameData().Items()) {
    rows.push_back({std::string(item.key), std::string(item.nameEn), std::string(item.nameZh),
                    std::to_string(item.cost), JoinedList(BonusTexts(item, separator), ", "),
                    JoinedList(StackingTexts(item, separator), ", "), std::string(item.notesEn)});
  }
  return JoinedLines(AlignedLines(rows));
}

}  // namespace

std::string LibraryListingText(TLibraryListing listing, TOutputFormat format,
                               std::string_view separator, const heroes::Hero* skillsOf) {
  if (listing == TLibraryListing::Skills) {
    return SkillListingText(heroes::DefaultGameData(), skillsOf, format, separator);
  }
  const bool heroes = listing == TLibraryListing::Heroes;
  switch (format) {
    case TOutputFormat::Report:
      return heroes ? HeroReport() : ItemReport(separator);
    case TOutputFormat::Table:
      return heroes ? HeroTable() : ItemTable(separator);
    case TOutputFormat::Csv:
      return ListingCsv(heroes ? HeroRecords() : ItemRecords());
    case TOutputFormat::Json:
      return ListingJson(heroes ? HeroRecords() : ItemRecords());
  }
  return {};
}

}  // namespace dotacalc::cli

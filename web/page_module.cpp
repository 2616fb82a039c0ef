// SPDX-License-Identifier: MIT
// The calculator's interface to the page: what the page's JavaScript may ask
// of the core, as plain values (strings, numbers, arrays, objects). Every
// number the page shows is written here by the core; the page only places
// texts.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "builds/build.h"
#include "builds/build_caption.h"
#include "builds/build_link.h"
#include "builds/fight_rows.h"
#include "builds/fight_text.h"
#include "builds/link_names.h"
#include "builds/skill_names.h"
#include "core/about_text.h"
#include "core/decimal_separator.h"
#include "core/explanation.h"
#include "core/explanation_text.h"
#include "core/fight.h"
#include "core/hero_inputs.h"
#include "core/int_text.h"
#include "core/message_catalogue.h"
#include "core/parse_float.h"
#include "core/report.h"
#include "core/report_values.h"
#include "core/statistics.h"
#include "heroes/box_texts.h"
#include "heroes/default_game_data.h"
#include "heroes/game_data.h"
#include "heroes/name_search.h"
#include "rows/comparison.h"
#include "rows/csv_output.h"
#include "rows/level_rows.h"
#include "rows/share_link.h"
#include "rows/table_output.h"

namespace dotacalc::web {
namespace {

using emscripten::val;

val StringArray(const std::vector<std::string>& texts) {
  val array = val::array();
  for (const std::string& text : texts) array.call<void>("push", text);
  return array;
}

// The 28 boxes in reading order: {edit, option, caption, initialText, real},
// the initial texts of reals written with `separator`, the page's own, so
// that they convert in every locale.
val InputFields(const std::string& separator) {
  val fields = val::array();
  for (const HeroInputField& field : kHeroInputFields) {
    val entry = val::object();
    entry.set("edit", field.edit);
    entry.set("option", std::string(field.option));
    entry.set("caption", std::string(field.caption));
    entry.set("initialText", InitialTextWithSeparator(field, separator));
    entry.set("real", field.realField != nullptr);
    fields.call<void>("push", entry);
  }
  return fields;
}

// The separator the settings give, "." when that is not one character a
// report can show. The page keeps it and hands it to every calculation.
std::string ChooseSeparator(const std::string& fromSettings) {
  return ChooseDecimalSeparator(fromSettings);
}

// The primary attributes' names by code - 1, as a link writes them.
val PrimaryNames() { return StringArray({"str", "agi", "int"}); }

// The boxes' texts, each ending in "\n" or the last ending the string: a
// box is one line and never holds a line break. Text n of the string is
// the text of box n.
THeroInputTexts TextsOfBoxes(std::string_view joined) {
  THeroInputTexts texts;
  for (int n = 1; n <= kHeroInputTextCount; ++n) {
    const size_t end = std::min(joined.find('\n'), joined.size());
    texts.Edit(n) = std::string(joined.substr(0, end));
    joined.remove_prefix(std::min(end + 1, joined.size()));
  }
  return texts;
}

// The build whose 28 boxes are the joined texts, as typed, at `primary`
// and `level`: what the page's boxes hold, on the data set the page ships.
builds::TBuild TypedBuildOfBoxes(const std::string& joinedTexts, int primary,
                                 int level = kMinLevel) {
  builds::TBuild build = builds::TypedBuild(heroes::DefaultGameData(), TextsOfBoxes(joinedTexts),
                                            static_cast<PrimaryAttribute>(primary));
  build.level = level;
  return build;
}

// Keeps the lines of one calculation as one text, each line after the first
// following a "\n": a report line holds no line break of its own.
class JoinedLinesSink : public TReportSink {
 public:
  void AddLine(std::string_view line) override {
    if (!lines_.empty()) lines_ += '\n';
    lines_ += line;
  }
  const std::string& Lines() const { return lines_; }

 private:
  std::string lines_;
};

// The lines one press of "开始计算" appends: the report of the boxes' build
// (CalculateBuild), or the lines before a failure and the two error lines,
// joined by "\n". The texts come joined the same way: one string each way
// keeps the crossing between JavaScript and the module to two conversions
// of text.
std::string Calculate(const std::string& joinedTexts, int level, int primary,
                      const std::string& separator) {
  JoinedLinesSink sink;
  builds::CalculateBuild(TypedBuildOfBoxes(joinedTexts, primary, level), separator, sink);
  return sink.Lines();
}

val AboutTextLines() {
  std::vector<std::string> lines(AboutLines().begin(), AboutLines().end());
  return StringArray(lines);
}

// The level label's caption, "当前等级6" at level 6.
std::string LevelCaption(int level) { return "当前等级" + IntText(level); }

// The number behind a value's text for the chart, as the calculation held
// it: an integer as it is, a real rounded to the nearest double; null for
// a real no double holds (an infinity, NaN, or beyond the doubles' range).
// Hit points 435 give 435; the attack interval shown "1.28" gives
// 1.2820512820512822.
val ChartNumber(const TReportNumber& number) {
  if (number.kind == TStatisticKind::Integer) return val(static_cast<double>(number.integer));
  const double real = number.real.ToDouble();
  return std::isfinite(real) ? val(real) : val::null();
}

// {values, numbers, failed}: the texts with the separator in force, and the
// numbers behind them from the level's values record, for the chart. A
// level that faulted before its report named the level has the level's
// number all the same, as its row has its text.
val RowObject(const rows::TLevelRow& row, const rows::TLevelValues& level) {
  val numbers = val::array();
  const rows::TValueColumns& columns = rows::DefaultColumns();
  for (size_t i = 0; i < row.values.size(); ++i) {
    const ReportValue value = columns[i];
    if (level.values.Has(value)) {
      numbers.call<void>("push", ChartNumber(level.values.Number(value)));
    } else {
      numbers.call<void>("push", val(static_cast<double>(level.level)));  // the level alone
    }
  }
  val entry = val::object();
  entry.set("values", StringArray(row.values));
  entry.set("numbers", numbers);
  entry.set("failed", row.failed);
  return entry;
}

val ColumnArray() {
  val columns = val::array();
  for (const ReportValue column : rows::DefaultColumns()) {
    const TStatistic& statistic = Statistic(column);
    val entry = val::object();
    entry.set("name", std::string(statistic.key));
    entry.set("heading", std::string(PageHeading(statistic)));
    columns.call<void>("push", entry);
  }
  return columns;
}

// The table's cells as the tool's table has them, each column headed by its
// PageHeading: "攻击间隔 (秒)" over the attack interval.
val TableObject(const std::vector<rows::TLevelRow>& rows) {
  std::vector<std::vector<std::string>> cells = rows::TableCells(rows);
  const rows::TValueColumns& columns = rows::DefaultColumns();
  for (size_t i = 0; i < columns.size(); ++i) {
    cells.front()[i] = std::string(PageHeading(Statistic(columns[i])));
  }
  val body = val::array();
  for (size_t i = 1; i < cells.size(); ++i) body.call<void>("push", StringArray(cells[i]));
  val table = val::object();
  table.set("headings", StringArray(cells.front()));
  table.set("rows", body);
  return table;
}

// What the page says when the boxes do not convert: "额外力量：'' is not an integer" for an
// empty box 14.
std::string InputFailureText(const THeroInputReading& reading, const THeroInputTexts& texts) {
  return std::string(reading.failure->field->caption) + "：" +
         FailureReason(*reading.failure, texts);
}

// The level values of all 25 levels of the two readings asked for last,
// most recent first, each with the key of the boxes' texts, primary
// attribute and separator it was computed from: a press asks for the same
// build's levels for the table and for the chart's fight figures, and for
// the pinned baseline's at every press.
using TLevelValuesOfReading = std::shared_ptr<const std::vector<rows::TLevelValues>>;
std::array<std::pair<std::string, TLevelValuesOfReading>, 2> levelValuesAskedFor;

// The key of a reading: each text with its length before it, so that no
// two sets of texts share one.
std::string ReadingKey(const THeroInputTexts& texts, PrimaryAttribute primary,
                       std::string_view separator) {
  std::string key = IntText(static_cast<int>(primary)) + ":" + std::string(separator);
  for (const std::string& text : texts.edits) {
    key += IntText(static_cast<int64_t>(text.size())) + ":" + text;
  }
  return key;
}

// The values of levels 1 to 25 of the boxes `texts` with `primary` and
// `separator`, kept from the last two asked for, else (or always when
// `afresh`: the table's, which every press computes) computed by
// `calculate` (which gives them from the same texts) and kept.
TLevelValuesOfReading LevelValuesOfReading(
    const THeroInputTexts& texts, PrimaryAttribute primary, std::string_view separator,
    const std::function<std::vector<rows::TLevelValues>()>& calculate, bool afresh = false) {
  std::string key = ReadingKey(texts, primary, separator);
  if (levelValuesAskedFor[1].first == key)
    std::swap(levelValuesAskedFor[0], levelValuesAskedFor[1]);
  if (levelValuesAskedFor[0].first != key) {
    levelValuesAskedFor[1] = std::move(levelValuesAskedFor[0]);
    levelValuesAskedFor[0] = {std::move(key), nullptr};
  }
  TLevelValuesOfReading& kept = levelValuesAskedFor[0].second;
  if (afresh || !kept) kept = std::make_shared<const std::vector<rows::TLevelValues>>(calculate());
  return kept;
}

// The level values of `build` in a fight, its boxes read with `separator`.
TLevelValuesOfReading LevelValuesOfBuild(const builds::TBuild& build,
                                         const std::string& separator) {
  return LevelValuesOfReading(builds::BoxTexts(build, separator), build.primary, separator, [&] {
    return builds::LevelValuesOf(build, separator, rows::kAllLevels);
  });
}

// Levels 1 to 25 for the same boxes, as dotacalc-cli --all-levels writes
// them: {columns, rows, table, csv, inputFailure, missingValue}. The boxes
// are read once and each level computed once; the rows and the table show
// the values with `separator`, the CSV with ".". A box that does not
// convert stops them all, as in the tool: then rows are empty and
// inputFailure names the box.
val LevelRows(const std::string& joinedTexts, int primary, const std::string& separator) {
  const THeroInputTexts inputTexts = TextsOfBoxes(joinedTexts);
  val levels = val::object();
  levels.set("columns", ColumnArray());
  levels.set("missingValue", std::string(rows::kMissingValueMarker));
  levels.set("inputFailure", std::string());
  levels.set("rows", val::array());
  levels.set("csv", std::string());
  const THeroInputReading reading = ReadHeroInputs(inputTexts, separator);
  if (reading.failure) {
    levels.set("inputFailure", InputFailureText(reading, inputTexts));
    return levels;
  }
  const TLevelValuesOfReading kept = LevelValuesOfReading(
      inputTexts, static_cast<PrimaryAttribute>(primary), separator,
      [&] {
        return rows::CalculateLevelValues(reading, rows::kAllLevels,
                                          static_cast<PrimaryAttribute>(primary), separator);
      },
      true);
  const std::vector<rows::TLevelValues>& values = *kept;
  const std::vector<rows::TLevelRow> shown =
      rows::RowsOfValues(values, rows::TRowSeparator::AsReported);
  val rowObjects = val::array();
  for (size_t i = 0; i < shown.size(); ++i) {
    rowObjects.call<void>("push", RowObject(shown[i], values[i]));
  }
  levels.set("rows", rowObjects);
  levels.set("table", TableObject(shown));
  levels.set("csv", rows::CsvText(rows::RowsOfValues(values, rows::TRowSeparator::FullStop)));
  return levels;
}

// ---- One value explained, and two builds compared: the core's steps and
// ---- the rows' exact differences, as texts for the page to place.

// The lines of `text`, each of which ended in "\n".
val TextLines(std::string_view text) {
  val lines = val::array();
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    lines.call<void>("push", std::string(text.substr(0, end)));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

// The steps of one explained value as [{name, formula, rounding}], the
// parts of each of its lines in the tool's explanation.
val StepObjects(const TExplanation& explanation, size_t value) {
  val steps = val::array();
  for (const TExplainedStep& step : explanation.values[value]) {
    const TStepTexts texts = StepTexts(step, explanation.texts[value], nullptr);
    val entry = val::object();
    entry.set("name", texts.name);
    entry.set("formula", texts.formula);
    entry.set("rounding", texts.rounding);
    steps.call<void>("push", entry);
  }
  return steps;
}

// The value named `key` (its CSV key, "agi") at `level` for the boxes'
// build (ExplainBuild), explained as dotacalc-cli --explain explains it: {key, name, explained,
// text, steps, fault}. An explained value has its text and its steps
// [{name, formula, rounding}]; a value the report did not reach has none,
// and `fault` holds the lines that name what stopped it (an unreadable box,
// or the fault and the steps of the value it stopped at). For the default
// boxes, level 6, intelligence and "agi": name "敏捷", text "23", the
// fourth step {"截断取整", "加初始值 = 23.9999999999999995559 → 23",
// "截断为整数"}, fault []. A statistic no line shows ("armor_total") is
// asked for and explained the same way. Null for a key of no statistic.
val ExplainValue(const std::string& joinedTexts, int level, int primary,
                 const std::string& separator, const std::string& key) {
  const TStatistic* named = StatisticOfKey(key);
  if (named == nullptr) return val::null();
  const size_t value = static_cast<size_t>(named->value);
  JoinedLinesSink sink;
  TReportValues values;
  if (named->line == 0) values.Ask(named->value);
  TExplanation explanation;
  builds::ExplainBuild(TypedBuildOfBoxes(joinedTexts, primary, level), separator, sink, values,
                       explanation);
  const bool explained = explanation.Explained(named->value);
  val result = val::object();
  result.set("key", key);
  result.set("name", std::string(kExplainedValueNames[value].name));
  result.set("explained", explained);
  result.set("text", explained ? explanation.texts[value] : std::string());
  result.set("steps", explained ? StepObjects(explanation, value) : val::array());
  const bool stopped = !explained && explanation.fault.has_value();
  result.set("fault", stopped ? TextLines(FaultText(*explanation.fault)) : val::array());
  return result;
}

// This build against another at `level`, compared by the build library as
// dotacalc-cli --compare-with compares them: {inputFailure, otherInputFailure, values}. Each side
// comes with its boxes, primary attribute and separator; values holds the 20 values in CSV order,
// [{key, heading, thisText, otherText, difference, verdict}], the texts and the difference (this
// minus the other, exact) written with `shownSeparator`, "" where a build failed before the value,
// and the verdict VerdictName gives ("better", "worse", "same", ""). A box of
// either build that does not convert is named in its failure and leaves
// values empty. Pudge at level 11 against Pudge with Yasha: the move speed
// entry is {"move_speed", "移动速度", "285", "314", "-29", "worse"}.
val CompareBuilds(const std::string& thisTexts, int thisPrimary, const std::string& thisSeparator,
                  const std::string& otherTexts, int otherPrimary,
                  const std::string& otherSeparator, int level, const std::string& shownSeparator) {
  const builds::TBuildComparison compared = builds::CompareBuilds(
      TypedBuildOfBoxes(thisTexts, thisPrimary), thisSeparator,
      TypedBuildOfBoxes(otherTexts, otherPrimary), otherSeparator, {level, level});
  const builds::TBuildRows& mine = compared.mine;
  const builds::TBuildRows& other = compared.other;
  val comparison = val::object();
  comparison.set("inputFailure",
                 mine.reading.failure ? InputFailureText(mine.reading, mine.texts) : "");
  comparison.set("otherInputFailure",
                 other.reading.failure ? InputFailureText(other.reading, other.texts) : "");
  val entries = val::array();
  if (!mine.reading.failure && !other.reading.failure) {
    const auto shown = [&shownSeparator](const std::string& text) {
      return rows::TextWithSeparator(text, shownSeparator);
    };
    for (const rows::TComparedValue& value : compared.values) {
      val entry = val::object();
      entry.set("key", std::string(value.key));
      entry.set("heading", std::string(PageHeading(*StatisticOfKey(value.key))));
      entry.set("thisText", shown(value.thisText));
      entry.set("otherText", shown(value.otherText));
      entry.set("difference", shown(value.difference.value_or("")));
      entry.set("verdict", std::string(rows::VerdictName(rows::VerdictOf(value))));
      entries.call<void>("push", entry);
    }
  }
  comparison.set("values", entries);
  return comparison;
}

// ---- Heroes and items: the picker's lists, its search and what a pick
// ---- writes into the boxes, all from the heroes library, on the data set
// ---- the page ships (DefaultGameData).

// {key, nameZh, nameZhClassic, nameEn, primary} of every hero, in the
// library's order: the picker's entries, which the searches give by index.
val HeroEntries() {
  val entries = val::array();
  for (const heroes::Hero& hero : heroes::DefaultGameData().Heroes()) {
    val entry = val::object();
    entry.set("key", std::string(hero.key));
    entry.set("nameZh", std::string(hero.nameZh));
    entry.set("nameZhClassic", std::string(hero.nameZhClassic));
    entry.set("nameEn", std::string(hero.nameEn));
    entry.set("primary", static_cast<int>(hero.primary));
    entries.call<void>("push", entry);
  }
  return entries;
}

// {key, nameZh, nameEn, takesAttribute} of every item, in the library's
// order; takesAttribute is true for Power Treads alone.
val ItemEntries() {
  val entries = val::array();
  for (const heroes::Item& item : heroes::DefaultGameData().Items()) {
    val entry = val::object();
    entry.set("key", std::string(item.key));
    entry.set("nameZh", std::string(item.nameZh));
    entry.set("nameEn", std::string(item.nameEn));
    entry.set("takesAttribute", item.TakesAttribute());
    entries.call<void>("push", entry);
  }
  return entries;
}

// The positions in `all` of `found`, which points into it.
template <typename Entry>
std::vector<int> IndexesIn(const std::vector<Entry>& all, const std::vector<const Entry*>& found) {
  std::vector<int> indexes;
  indexes.reserve(found.size());
  for (const Entry* entry : found) indexes.push_back(static_cast<int>(entry - all.data()));
  return indexes;
}

// What a search field shows for `typed`, the library's search of it:
// {indexes, didYouMean, offered, chosen, note}. `indexes` are the entries
// listed, best first (those of the closest names when nothing matches, and
// then `didYouMean` is true and `offered` holds those names); `chosen` is
// the index Enter chooses, or -1 (an ambiguous name, a "did you mean",
// several listed); `note` says why none is chosen (SearchNote). "BM" lists
// Juggernaut and Beastmaster, chooses -1 and notes "“BM”可指多位英雄：主宰（剑圣）、兽王".
template <typename Entry>
val SearchAnswer(const std::vector<Entry>& all, const heroes::TNameSearch<Entry>& search,
                 const std::string& typed) {
  val answer = val::object();
  answer.set("note", heroes::SearchNote(search, typed));
  answer.set("indexes", val::array(IndexesIn(all, search.entries)));
  answer.set("didYouMean", search.didYouMean);
  answer.set("offered", val::array(search.closestNames));
  answer.set("chosen",
             search.chosen == nullptr ? -1 : static_cast<int>(search.chosen - all.data()));
  return answer;
}

// The search of a hero field, indexes into heroEntries(): "lina" lists
// Lina's index first and chooses it; "剑胜" offers "剑圣".
val SearchHeroIndexes(const std::string& typed) {
  const heroes::TGameData& data = heroes::DefaultGameData();
  return SearchAnswer(data.Heroes(), heroes::SearchHeroNames(data, typed), typed);
}

// The same for an item slot, indexes into itemEntries(): "bkb" chooses
// Black King Bar.
val SearchItemIndexes(const std::string& typed) {
  const heroes::TGameData& data = heroes::DefaultGameData();
  return SearchAnswer(data.Items(), heroes::SearchItemNames(data, typed), typed);
}

// [{edit, text}] of `boxes`, for the page to write into its boxes.
val BoxTextArray(const std::vector<heroes::BoxText>& boxes) {
  val array = val::array();
  for (const heroes::BoxText& box : boxes) {
    val entry = val::object();
    entry.set("edit", box.edit);
    entry.set("text", box.text);
    array.call<void>("push", entry);
  }
  return array;
}

// What picking the hero of `key` writes: {primary, boxes, note}, the boxes
// the build of that hero alone fills (HeroPickedBoxTexts) with `separator`
// in its reals and the note on what the report cannot show ("" for most
// heroes); null for a key of no hero.
// For "windrunner" and ",": primary 2, boxes [{edit: 1, text: "15"}, ...,
// {edit: 4, text: "2,5"}, ...], note "".
val HeroPick(const std::string& key, const std::string& separator) {
  const heroes::Hero* hero = heroes::DefaultGameData().HeroByKey(key);
  if (hero == nullptr) return val::null();
  builds::TBuild build;
  build.data = &heroes::DefaultGameData();
  build.hero = hero;
  build.primary = hero->primary;
  val pick = val::object();
  pick.set("primary", static_cast<int>(build.primary));
  pick.set("boxes", BoxTextArray(builds::HeroPickedBoxTexts(build, separator)));
  pick.set("note", std::string(hero->notesZh));
  return pick;
}

// The skills the texts `skillTexts` (an array, as SkillTexts writes them:
// "dragon_blood:4", "warcry:on", "flesh_heap:stacks=3") set for `hero`:
// each text that names one of its abilities with a value that reads, in
// order; the others add nothing. None without a hero.
builds::TBuildSkills SkillsOfTexts(const heroes::Hero* hero, const val& skillTexts) {
  builds::TBuildSkills skills;
  if (hero == nullptr) return skills;
  for (const std::string& text : emscripten::vecFromJSArray<std::string>(skillTexts)) {
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos) continue;
    const std::string_view name = std::string_view(text).substr(0, colon);
    const std::vector<const heroes::Skill*> named =
        builds::SkillsNamed(heroes::DefaultGameData(), *hero, name);
    if (named.size() != 1) continue;
    builds::TBuildSkills tried = skills;
    if (builds::ApplySkillValue(*named[0], std::string_view(text).substr(colon + 1),
                                tried.PickOf(*named[0]))
            .empty()) {
      skills = std::move(tried);
    }
  }
  return skills;
}

// `build` with the skills of `skillTexts` for its hero at its level, or
// none of them when together they break a skill-point rule: the page shows
// that rule (SkillSteppers) and the boxes get nothing from them.
void SetLegalSkills(builds::TBuild& build, const val& skillTexts) {
  builds::TBuildSkills skills = SkillsOfTexts(build.hero, skillTexts);
  if (!builds::BrokenSkillRule(*build.data, build.hero, build.level, skills)) {
    build.skills = std::move(skills);
  }
}

// A build of `hero` (or none) and the item slots `choices` (texts as
// ChoiceText writes them; one that names no one item is left out, and those
// past maxItems), Power Treads left to the primary taking `primary`.
builds::TBuild BuildOfPicks(const heroes::Hero* hero, const val& choices, int primary) {
  builds::TBuild build;
  build.data = &heroes::DefaultGameData();
  build.hero = hero;
  build.primary = static_cast<PrimaryAttribute>(primary);
  for (const std::string& text : emscripten::vecFromJSArray<std::string>(choices)) {
    const heroes::ItemLookup lookup = heroes::FindItems(heroes::DefaultGameData(), text);
    if (lookup.matches.size() == 1 && build.items.size() < heroes::kMaxItems) {
      build.items.push_back(lookup.matches.front());
    }
  }
  return build;
}

// [{name, note}] of `items`, in Chinese, for the picker's notes.
val ItemNotes(const std::vector<const heroes::Item*>& items) {
  val notes = val::array();
  for (const heroes::Item* item : items) {
    val entry = val::object();
    entry.set("name", std::string(item->nameZh));
    entry.set("note", std::string(item->notesZh));
    notes.call<void>("push", entry);
  }
  return notes;
}

// What the item slots `choices` (an array of texts as ChoiceText writes
// them, at most maxItems) write into the bonus boxes: {boxes, notes}, every
// bonus box with its exact sum under the stacking rules, reals with
// `separator`, Power Treads without an attribute taking `heroPrimary`; and
// [{name, note}] of the items whose notes name what no box holds. A text
// that names no one item is left out. ["bracer", "yasha"]: Edit14 "6",
// Edit15 "19", ...
val ItemPicks(const val& choices, int heroPrimary, const std::string& separator) {
  const builds::TBuild build = BuildOfPicks(nullptr, choices, heroPrimary);
  val picks = val::object();
  picks.set("boxes", BoxTextArray(builds::PickedBoxTexts(build, separator)));
  picks.set("notes", ItemNotes(builds::NotesOf(build).items));
  return picks;
}

// What the hero of `heroKey` (none for "" or a key of no hero), the item
// slots `choices` and the skills `skillTexts` at `level` (SetLegalSkills)
// give each box with the primary attribute `primary`:
// {texts, heroNote, itemNotes}, texts[n - 1] the text of box n (the
// initial text where they give nothing), the hero's note ("" for most) and
// [{name, note}] as itemPicks gives them. "pudge" and ["yasha"]: texts[0]
// "25", texts[21] "16", heroNote "".
val GivenBoxes(const std::string& heroKey, const val& choices, int primary,
               const std::string& separator, int level, const val& skillTexts) {
  builds::TBuild build =
      BuildOfPicks(heroes::DefaultGameData().HeroByKey(heroKey), choices, primary);
  build.level = level;
  SetLegalSkills(build, skillTexts);
  const THeroInputTexts texts = builds::PickedTexts(build, separator);
  const builds::TBuildNotes noted = builds::NotesOf(build);
  val given = val::object();
  given.set("texts", StringArray(std::vector<std::string>(texts.edits.begin(), texts.edits.end())));
  given.set("heroNote", noted.hero != nullptr ? std::string(noted.hero->notesZh) : std::string());
  given.set("itemNotes", ItemNotes(noted.items));
  return given;
}

// The data's versions as players read them, for the picker's caption.
val DataVersions() {
  val versions = val::object();
  versions.set("heroes", std::string(heroes::DefaultGameData().Version().heroes));
  versions.set("items", std::string(heroes::DefaultGameData().Version().items));
  return versions;
}

// ---- The share link, read and written by the rows library as the tool
// ---- reads it, its reasons and notice from the catalogue in Chinese.

// [[edit, text]] of a link's boxes, in link order.
val LinkTexts(const std::vector<std::pair<int, std::string>>& texts) {
  val array = val::array();
  for (const auto& [edit, text] : texts) {
    val pair = val::array();
    pair.call<void>("push", edit);
    pair.call<void>("push", text);
    array.call<void>("push", pair);
  }
  return array;
}

// {level, primary, separator, hero, items, texts} of `link`, each null
// that the link does not set: the level and the primary attribute's code as
// numbers, the hero's key, the item slots' choices, the boxes [[edit, text]].
val LinkObject(const rows::TShareLink& link) {
  val object = val::object();
  object.set("level", link.level ? val(*link.level) : val::null());
  object.set("primary", link.primary ? val(static_cast<int>(*link.primary)) : val::null());
  object.set("separator", link.separator ? val(*link.separator) : val::null());
  object.set("hero", link.hero ? val(*link.hero) : val::null());
  object.set("items", StringArray(link.items));
  object.set("texts", LinkTexts(link.texts));
  return object;
}

// The skill texts a link's build keeps (those its hero has, all of them
// legal together), as SkillTexts writes them.
val LinkSkillTexts(const builds::TBuild& build) {
  if (build.hero == nullptr) return val::array();
  return StringArray(builds::SkillTexts(*build.data, *build.hero, build.skills));
}

// What the page's fragment (with or without "#") sets, read as dotacalc-cli
// --link reads it, with its hero and items found: LinkObject's fields and
// `skills`, the skill= texts its build keeps (a skill the hero lacks, or all
// of them when they break a skill-point rule, named in the notice), the
// baseline its vs= carries (LinkObject's fields and `fragment`, its own
// decoded fragment, or null), and `notice`, the parts neither could use
// with their reasons, bounded ("" when all were used).
// "level=30&hero=pudge&vs=level%3D2" gives level null, hero "pudge", the
// baseline {fragment: "level=2", level: 2, ...} and the notice
// "链接中未能采用：“level=30”（等级须为1到25的整数）".
val ReadLink(const std::string& fragment) {
  const heroes::TGameData& data = heroes::DefaultGameData();
  rows::TShareLink link;
  const builds::TBuild build =
      builds::ReadBuildLink(fragment, data, PrimaryAttribute::Intelligence, link);
  std::optional<rows::TShareLink> baseline;
  val result = LinkObject(link);
  result.set("skills", LinkSkillTexts(build));
  result.set("baseline", val::null());
  if (link.baseline) {
    baseline = rows::ReadShareLink(*link.baseline, rows::TLinkSide::Baseline);
    builds::ReadLinkNames(data, *baseline);
    val baselineObject = LinkObject(*baseline);
    baselineObject.set("skills", LinkSkillTexts(builds::BuildOfLink(
                                     *baseline, data, PrimaryAttribute::Intelligence)));
    baselineObject.set("fragment", *link.baseline);
    result.set("baseline", baselineObject);
  }
  result.set("notice", rows::LinkNotice(link, baseline ? &*baseline : nullptr, TLanguage::Chinese));
  return result;
}

// The page's build: the hero of `heroKey` ("" for none), the item slots'
// choices, the level and primary attribute, every box (joined by "\n")
// typed as it stands, and the skills of `skillTexts` (SetLegalSkills).
builds::TBuild PageBuild(int level, int primary, const std::string& heroKey, const val& itemChoices,
                         const std::string& joinedTexts, const val& skillTexts) {
  builds::TBuild build =
      BuildOfPicks(heroes::DefaultGameData().HeroByKey(heroKey), itemChoices, primary);
  build.level = level;
  SetLegalSkills(build, skillTexts);
  const THeroInputTexts texts = TextsOfBoxes(joinedTexts);
  for (int edit = 1; edit <= kHeroInputTextCount; ++edit) build.Type(edit, texts.Edit(edit));
  return build;
}

// The fragment of the page's build as the build library writes it
// (BuildLinkFragment): the level, the primary attribute's code, the
// separator, the hero's key ("" for none), the item slots' choices, the
// boxes' texts (joined by "\n"), each written where it differs from what the
// hero, items and skills give it, the baseline's fragment ("" for none) and
// the skills' texts, each a skill= part. Level
// 6, agility, Pudge, Bracer and box 14 changed to "5":
// "level=6&primary=agi&hero=pudge&item=bracer&bonus-str=5".
std::string LinkFragment(int level, int primary, const std::string& separator,
                         const std::string& heroKey, const val& itemChoices,
                         const std::string& joinedTexts, const std::string& baseline,
                         const val& skillTexts) {
  return builds::BuildLinkFragment(
      PageBuild(level, primary, heroKey, itemChoices, joinedTexts, skillTexts), separator,
      baseline.empty() ? std::nullopt : std::optional(baseline));
}

// What names the page's build (the same arguments as LinkFragment's, but
// the baseline, the skills' texts last): {caption, cost}, the build library's BuildCaption with
// `separator` and BuildCostCaption. Level 11, Pudge, Bracer and Yasha with
// the boxes they give: {"帕吉 · 11级 · 护腕、夜叉", "物品总价：2575金"}; a box
// changed by hand makes the caption "自定义".
val NamedBuild(int level, int primary, const std::string& separator, const std::string& heroKey,
               const val& itemChoices, const std::string& joinedTexts, const val& skillTexts) {
  const builds::TBuild build =
      PageBuild(level, primary, heroKey, itemChoices, joinedTexts, skillTexts);
  val named = val::object();
  named.set("caption", builds::BuildCaption(build, separator));
  named.set("cost", builds::BuildCostCaption(build));
  return named;
}

// ---- Skills: the steppers, switches and stack counts of the hero's
// ---- abilities, each move the build library allows, and what the skills
// ---- write into the boxes.

// One change of a stepper, a switch or a stack count.
enum class TSkillChange { Level, On, Stacks };

// `skills` with the pick of `skill` changed to `value` (a level, 1 or 0 for
// the switch, a stack count); unlearning an ability switches it off and
// drops its stacks. Nullopt when the build library refuses the result: a
// legal build only moves to a legal one, and one that breaks a rule (the
// hero level lowered below it) only towards fewer points, switches and
// stacks.
std::optional<builds::TBuildSkills> ChangedSkills(const heroes::Hero& hero, int level,
                                                  const builds::TBuildSkills& skills,
                                                  const heroes::Skill& skill, TSkillChange change,
                                                  int value) {
  builds::TBuildSkills tried = skills;
  builds::TSkillPick& pick = tried.PickOf(skill);
  const builds::TSkillPick before = pick;
  if (change == TSkillChange::Level) pick.level = value;
  if (change == TSkillChange::On) pick.on = value != 0;
  if (change == TSkillChange::Stacks) pick.stacks = value;
  if (skill.Learnable() && pick.level == 0) pick = {&skill, 0, false, 0};
  const heroes::TGameData& data = heroes::DefaultGameData();
  if (!builds::BrokenSkillRule(data, &hero, level, tried)) return tried;
  const bool wasBroken = builds::BrokenSkillRule(data, &hero, level, skills).has_value();
  const bool towardsFewer = pick.level <= before.level && pick.stacks <= before.stacks &&
                            (pick.on <= before.on) && !(pick == before);
  if (wasBroken && towardsFewer) return tried;
  return std::nullopt;
}

// The skill of `hero` whose short name (SkillShortName) is `name`, or nullptr.
const heroes::Skill* SkillOfShortName(const heroes::Hero& hero, const std::string& name) {
  const heroes::TGameData& data = heroes::DefaultGameData();
  for (const heroes::Skill* skill : data.SkillsOf(hero)) {
    if (builds::SkillShortName(data, hero, *skill) == name) return skill;
  }
  return nullptr;
}

// The notes beside `skill`: what its effects in force give that no box
// holds, as the tool's notes word them.
val SkillNotes(const builds::TBuildNotes& notes, const heroes::Skill& skill) {
  val texts = val::array();
  for (const builds::TSkillEffectValue& part : notes.unfedSkills) {
    if (part.skill == &skill) {
      texts.call<void>("push", "不计入报告：" + std::string(part.effect->notes));
    }
  }
  for (const builds::TSkillEffectValue& part : notes.skillsNotHeld) {
    if (part.skill != &skill) continue;
    texts.call<void>("push", std::string(HeroInputFieldOfEdit(part.effect->edit).caption) + " " +
                                 part.value.Text(".") + " 不计入报告：该框只收整数");
  }
  return texts;
}

// One ability's stepper, switch and count: {name, nameEn, learnable,
// levelledWith, level, maxLevel, canRaise, canLower, hasSwitch, on,
// canSwitch, hasStacks, stacks, maxStacks, canAddStack, canRemoveStack,
// notes}; each "can" says whether the build library takes that move.
val SkillStepper(const heroes::Hero& hero, int level, const builds::TBuildSkills& skills,
                 const heroes::Skill& skill, const builds::TBuildNotes& notes) {
  const heroes::TGameData& data = heroes::DefaultGameData();
  const builds::TSkillPick* found = skills.Find(skill);
  const builds::TSkillPick pick = found != nullptr ? *found : builds::TSkillPick{&skill};
  const auto allows = [&](TSkillChange change, int value) {
    return ChangedSkills(hero, level, skills, skill, change, value).has_value();
  };
  val entry = val::object();
  entry.set("name", builds::SkillShortName(data, hero, skill));
  entry.set("nameEn", std::string(skill.nameEn));
  entry.set("learnable", skill.Learnable());
  std::string levelledWith;
  for (const heroes::Skill* other : data.SkillsOf(hero)) {
    if (!skill.levelledWith.empty() && other->key == skill.levelledWith) {
      levelledWith = std::string(other->nameEn);
    }
  }
  entry.set("levelledWith", levelledWith);
  entry.set("level", pick.level);
  entry.set("maxLevel", skill.maxLevel);
  entry.set("canRaise", skill.Learnable() && allows(TSkillChange::Level, pick.level + 1));
  entry.set("canLower",
            skill.Learnable() && pick.level > 0 && allows(TSkillChange::Level, pick.level - 1));
  entry.set("hasSwitch", skill.HasSwitch());
  entry.set("on", pick.on);
  entry.set("canSwitch", skill.HasSwitch() && allows(TSkillChange::On, pick.on ? 0 : 1));
  entry.set("hasStacks", skill.HasStacks());
  entry.set("stacks", pick.stacks);
  entry.set("maxStacks", builds::MostStacks(pick));
  entry.set("canAddStack", skill.HasStacks() && allows(TSkillChange::Stacks, pick.stacks + 1));
  entry.set("canRemoveStack",
            skill.HasStacks() && pick.stacks > 0 && allows(TSkillChange::Stacks, pick.stacks - 1));
  entry.set("notes", SkillNotes(notes, skill));
  return entry;
}

// The skills panel of the hero of `heroKey` at `level` with the skills of
// `skillTexts`: {texts, pointsLeft, pointsCaption, broken, skills}, texts
// the skills as read (SkillTexts), the points the level leaves, the rule
// the skills break at this level ("" for none; then they add nothing until
// lowered) and one SkillStepper a skill of the hero, in the table's order.
// Null for a key of no hero. Dragon Knight at 16 with ["dragon_blood:4",
// "attribute_bonus:3"]: pointsLeft 9, "剩余技能点：9", broken "".
val SkillSteppers(const std::string& heroKey, int level, const val& skillTexts) {
  const heroes::TGameData& data = heroes::DefaultGameData();
  const heroes::Hero* hero = data.HeroByKey(heroKey);
  if (hero == nullptr) return val::null();
  const builds::TBuildSkills skills = SkillsOfTexts(hero, skillTexts);
  const std::optional<std::string> broken = builds::BrokenSkillRule(data, hero, level, skills);
  builds::TBuild build;
  build.data = &data;
  build.hero = hero;
  build.level = level;
  if (!broken) build.skills = skills;
  const builds::TBuildNotes notes = builds::NotesOf(build);
  const int32_t left = level - builds::SkillPointsSpent(skills);
  val panel = val::object();
  panel.set("texts", StringArray(builds::SkillTexts(data, *hero, skills)));
  panel.set("pointsLeft", left);
  panel.set("pointsCaption", "剩余技能点：" + IntText(left));
  panel.set("broken", broken.value_or(""));
  val steppers = val::array();
  for (const heroes::Skill* skill : data.SkillsOf(*hero)) {
    steppers.call<void>("push", SkillStepper(*hero, level, skills, *skill, notes));
  }
  panel.set("skills", steppers);
  return panel;
}

// The skill texts after one move of the ability named `name` (its short
// name) of the hero of `heroKey` at `level`: `change` "level", "on" or
// "stacks" set to `value`. Null when the build library refuses the move
// (ChangedSkills) or names nothing. Dragon Knight at 6, [] and
// ("dragon_blood", "level", 1) give ["dragon_blood:1"]; a fourth level at
// 6 gives null.
val ChangeSkill(const std::string& heroKey, int level, const val& skillTexts,
                const std::string& name, const std::string& change, int value) {
  const heroes::TGameData& data = heroes::DefaultGameData();
  const heroes::Hero* hero = data.HeroByKey(heroKey);
  const heroes::Skill* skill = hero == nullptr ? nullptr : SkillOfShortName(*hero, name);
  const std::optional<TSkillChange> kind = change == "level" ? std::optional(TSkillChange::Level)
                                           : change == "on"  ? std::optional(TSkillChange::On)
                                           : change == "stacks"
                                               ? std::optional(TSkillChange::Stacks)
                                               : std::nullopt;
  if (skill == nullptr || !kind) return val::null();
  const std::optional<builds::TBuildSkills> changed =
      ChangedSkills(*hero, level, SkillsOfTexts(hero, skillTexts), *skill, *kind, value);
  if (!changed) return val::null();
  return StringArray(builds::SkillTexts(data, *hero, *changed));
}

// True when some skill of `hero` has an effect on box `edit`.
bool HeroHasSkillOnBox(const heroes::Hero& hero, int edit) {
  for (const heroes::Skill* skill : heroes::DefaultGameData().SkillsOf(hero)) {
    for (const heroes::SkillEffect& effect : skill->effects) {
      if (effect.edit == edit) return true;
    }
  }
  return false;
}

// What the picks write into the boxes after a skill or a slot changed:
// {boxes}, the bonus boxes with the items' and the skills' sums (as
// itemPicks, with the hero's skills), Edit8 where a skill of the hero sets
// the attack interval (the hero's own while it is off) and Edit28 where one
// gives a magic resistance (its initial text while none does). The hero's
// other boxes are never among them. Dragon Knight at 16 with
// ["dragon_blood:4", "attribute_bonus:3"]: Edit14 "6", Edit21 "12", ...
val SkillPicks(const std::string& heroKey, const val& choices, int primary,
               const std::string& separator, int level, const val& skillTexts) {
  const heroes::Hero* hero = heroes::DefaultGameData().HeroByKey(heroKey);
  builds::TBuild build = BuildOfPicks(hero, choices, primary);
  build.level = level;
  SetLegalSkills(build, skillTexts);
  std::vector<int> edits(heroes::kItemBoxEdits.begin(), heroes::kItemBoxEdits.end());
  for (const int edit : {builds::kAttackIntervalEdit, builds::kSkillMagicResistEdit}) {
    if (hero != nullptr && HeroHasSkillOnBox(*hero, edit)) edits.push_back(edit);
  }
  const auto wanted = [&edits](int edit) {
    return std::find(edits.begin(), edits.end(), edit) != edits.end();
  };
  std::vector<heroes::BoxText> boxes;
  for (heroes::BoxText& box : builds::PickedBoxTexts(build, separator)) {
    if (wanted(box.edit)) boxes.push_back(std::move(box));
  }
  for (const int edit : edits) {
    const auto written = [edit](const heroes::BoxText& box) { return box.edit == edit; };
    if (std::none_of(boxes.begin(), boxes.end(), written)) {
      boxes.push_back({edit, builds::PickedTexts(build, separator).Edit(edit)});
    }
  }
  val picks = val::object();
  picks.set("boxes", BoxTextArray(boxes));
  return picks;
}

// The page's build in a fight (NamedBuild's arguments): every box is typed
// as it stands, so the skills' sums are in the boxes already, and the
// skills bring what no box holds (their crits, evasion, block, lifesteal).
builds::TBuild FightBuild(int level, int primary, const std::string& heroKey,
                          const val& itemChoices, const std::string& joinedTexts,
                          const val& skillTexts) {
  return PageBuild(level, primary, heroKey, itemChoices, joinedTexts, skillTexts);
}

// The pinned baseline's build: `fragment` read as the page reads a link
// over `initialPrimary`, at the level it names.
builds::TBuild BaselineBuild(const std::string& fragment, int initialPrimary) {
  rows::TShareLink link;
  return builds::ReadBuildLink(fragment, heroes::DefaultGameData(),
                               static_cast<PrimaryAttribute>(initialPrimary), link);
}

// The fight lines of the page's build (the same arguments as NamedBuild's)
// against the pinned baseline when `hasBaseline` (the build of
// `baselineFragment`, read as the page reads a link over `initialPrimary`,
// its boxes with `baselineSeparator`) at the baseline's own level, with the
// duel both ways; else against the plain target, which the lines name.
builds::TFightLines PageFightLines(int level, int primary, const std::string& separator,
                                   const std::string& heroKey, const val& itemChoices,
                                   const std::string& joinedTexts, const val& skillTexts,
                                   bool hasBaseline, const std::string& baselineFragment,
                                   const std::string& baselineSeparator, int initialPrimary,
                                   bool explain) {
  const builds::TBuild build =
      FightBuild(level, primary, heroKey, itemChoices, joinedTexts, skillTexts);
  if (!hasBaseline) return builds::FightLinesOf(build, separator, nullptr, {}, explain);
  const builds::TBuild baseline = BaselineBuild(baselineFragment, initialPrimary);
  return builds::FightLinesOf(build, separator, &baseline, baselineSeparator, explain);
}

// The fight panel's lines, [{text, key}] (PageFightLines' arguments but
// `explain`): those dotacalc-cli --fight --target writes after the report,
// each with the key of the figure it shows ("" for the others):
// {"战斗:", ""}, {"目标:幻影刺客 16级 蝴蝶", ""}, {"每秒攻击次数:0.80",
// "attacks_per_second"}, ...
val FightLines(int level, int primary, const std::string& separator, const std::string& heroKey,
               const val& itemChoices, const std::string& joinedTexts, const val& skillTexts,
               bool hasBaseline, const std::string& baselineFragment,
               const std::string& baselineSeparator, int initialPrimary) {
  const builds::TFightLines fight =
      PageFightLines(level, primary, separator, heroKey, itemChoices, joinedTexts, skillTexts,
                     hasBaseline, baselineFragment, baselineSeparator, initialPrimary, false);
  val lines = val::array();
  std::string_view text = fight.text;
  for (size_t i = 0; !text.empty(); ++i) {
    const size_t end = std::min(text.find('\n'), text.size());
    val line = val::object();
    line.set("text", std::string(text.substr(0, end)));
    line.set("key", i < fight.figureKeys.size() ? std::string(fight.figureKeys[i]) : "");
    lines.call<void>("push", line);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

// The figure `key` of the same fight explained as dotacalc-cli --explain
// --fight explains it, its lines: "每秒伤害(damage_per_second) = 28.19",
// then its steps numbered. Empty for a key of no figure the panel shows.
val ExplainFightFigure(int level, int primary, const std::string& separator,
                       const std::string& heroKey, const val& itemChoices,
                       const std::string& joinedTexts, const val& skillTexts, bool hasBaseline,
                       const std::string& baselineFragment, const std::string& baselineSeparator,
                       int initialPrimary, const std::string& key) {
  const builds::TFightLines fight =
      PageFightLines(level, primary, separator, heroKey, itemChoices, joinedTexts, skillTexts,
                     hasBaseline, baselineFragment, baselineSeparator, initialPrimary, true);
  if (!fight.figures || key.empty()) return val::array();
  for (int i = 0; i < kFightFigureCount; ++i) {
    const TFigureInfo& info = FigureInfo(static_cast<FightFigure>(i));
    const TFigureResult& result = fight.figures->figures[static_cast<size_t>(i)];
    if (info.key == key && !result.noTarget) {
      return TextLines(FigureExplanationText(info, result));
    }
  }
  return val::array();
}

// ---- The fight figures beside the report's values: the levels' chart's
// ---- figures by level and the comparison's figure rows.

// The figures the levels' chart offers beside the report's values, in the
// order of its choice.
constexpr std::array kChartFigures = {FightFigure::PhysicalEhp, FightFigure::MagicalEhp,
                                      FightFigure::DamagePerSecond};

// [{name, heading}] of the level and the chart's figures, as levelRows'
// columns are: {"physical_ehp", "物理有效生命"}, ...
val FightColumnArray() {
  val columns = val::array();
  val level = val::object();
  level.set("name", std::string(Statistic(ReportValue::Level).key));
  level.set("heading", std::string(PageHeading(Statistic(ReportValue::Level))));
  columns.call<void>("push", level);
  for (const FightFigure figure : kChartFigures) {
    val entry = val::object();
    entry.set("name", std::string(FigureInfo(figure).key));
    entry.set("heading", std::string(FigureInfo(figure).label));
    columns.call<void>("push", entry);
  }
  return columns;
}

// One level's row of the chart's figures as levelRows' rows are: {values,
// numbers}, the level's text and number first, then each figure's text and
// its number (ChartNumber); a figure not computed has neither (undefined and
// null), and a level without figures (its report or the target's failed)
// has its level alone.
val FightRowObject(int32_t level, const std::optional<TFightFigures>& figures) {
  val values = val::array();
  val numbers = val::array();
  values.call<void>("push", IntText(level));
  numbers.call<void>("push", static_cast<double>(level));
  if (figures) {
    for (const FightFigure figure : kChartFigures) {
      const TFigureResult& result = figures->Of(figure);
      values.call<void>("push", result.computed ? val(result.text) : val::undefined());
      numbers.call<void>("push", result.computed ? ChartNumber(result.number) : val::null());
    }
  }
  val row = val::object();
  row.set("values", values);
  row.set("numbers", numbers);
  return row;
}

// The rows of LevelFightFigures' levels 1 to 25.
val FightRowArray(const std::vector<std::optional<TFightFigures>>& levels) {
  val rows = val::array();
  for (size_t i = 0; i < levels.size(); ++i) {
    rows.call<void>("push", FightRowObject(static_cast<int32_t>(i) + kMinLevel, levels[i]));
  }
  return rows;
}

// The chart's fight figures at levels 1 to 25 (fightLines' arguments):
// {columns, missingValue, rows, baselineRows}. `rows` are the page's build
// at each level against the pinned baseline at the baseline's own level
// when `hasBaseline`, else against the plain target, as dotacalc-cli
// --all-levels --fight --target writes them; `baselineRows` the baseline at
// each level against the page's build at `level` (null without a
// baseline). Texts are written with each build's separator. Pudge with
// Vanguard against Phantom Assassin with Butterfly at 16: rows[15].values
// {"16", ..., ..., "28.19"}, the fight panel's damage per second at 16.
val LevelFights(int level, int primary, const std::string& separator, const std::string& heroKey,
                const val& itemChoices, const std::string& joinedTexts, const val& skillTexts,
                bool hasBaseline, const std::string& baselineFragment,
                const std::string& baselineSeparator, int initialPrimary) {
  const builds::TBuild build =
      FightBuild(level, primary, heroKey, itemChoices, joinedTexts, skillTexts);
  val fights = val::object();
  fights.set("columns", FightColumnArray());
  fights.set("missingValue", std::string(rows::kMissingValueMarker));
  const TLevelValuesOfReading levels = LevelValuesOfBuild(build, separator);
  if (!hasBaseline) {
    fights.set("rows",
               FightRowArray(builds::LevelFightFigures(build, *levels, separator, nullptr, {})));
    fights.set("baselineRows", val::null());
    return fights;
  }
  const builds::TBuild baseline = BaselineBuild(baselineFragment, initialPrimary);
  const TLevelValuesOfReading baselineLevels = LevelValuesOfBuild(baseline, baselineSeparator);
  fights.set("rows", FightRowArray(builds::LevelFightFigures(build, *levels, separator, &baseline,
                                                             baselineSeparator)));
  fights.set("baselineRows", FightRowArray(builds::LevelFightFigures(
                                 baseline, *baselineLevels, baselineSeparator, &build, separator)));
  return fights;
}

// The comparison's figure rows (fightLines' arguments, then the level
// `comparedLevel` of the comparison and the separator `shownSeparator` it
// shows): the page's build and the pinned baseline both at `comparedLevel`,
// each against the other, as dotacalc-cli --fight --target writes each
// side's figures at that level: [{key, heading, thisText, otherText,
// difference, verdict}] as compareBuilds' values, in the figures' order,
// the texts and difference with `shownSeparator` ("" where a side has none)
// and the verdict by the figure's own better way; empty without a baseline
// or when either report fails. Pudge with Vanguard against Phantom Assassin
// with Butterfly at 16: {"damage_per_second", "每秒伤害", "28.19", ..., ...,
// "worse"}.
val CompareFights(int level, int primary, const std::string& separator, const std::string& heroKey,
                  const val& itemChoices, const std::string& joinedTexts, const val& skillTexts,
                  bool hasBaseline, const std::string& baselineFragment,
                  const std::string& baselineSeparator, int initialPrimary, int comparedLevel,
                  const std::string& shownSeparator) {
  if (!hasBaseline) return val::array();
  const std::vector<builds::TComparedFigure> compared = builds::CompareFightFigures(
      FightBuild(level, primary, heroKey, itemChoices, joinedTexts, skillTexts), separator,
      BaselineBuild(baselineFragment, initialPrimary), baselineSeparator, comparedLevel);
  const auto shown = [&shownSeparator](const std::string& text) {
    return rows::TextWithSeparator(text, shownSeparator);
  };
  val entries = val::array();
  for (const builds::TComparedFigure& figure : compared) {
    const TFigureInfo& info = FigureInfo(figure.figure);
    val entry = val::object();
    entry.set("key", std::string(info.key));
    entry.set("heading", std::string(info.label));
    entry.set("thisText", shown(figure.thisText));
    entry.set("otherText", shown(figure.otherText));
    entry.set("difference", shown(figure.difference.value_or("")));
    entry.set("verdict", std::string(rows::VerdictName(figure.verdict)));
    entries.call<void>("push", entry);
  }
  return entries;
}

}  // namespace
}  // namespace dotacalc::web

EMSCRIPTEN_BINDINGS(dotacalc) {
  using namespace dotacalc::web;
  emscripten::constant("minLevel", dotacalc::kMinLevel);
  emscripten::constant("maxLevel", dotacalc::kMaxLevel);
  emscripten::constant("inputTextCount", dotacalc::kHeroInputTextCount);
  emscripten::function("inputFields", &InputFields);
  emscripten::function("chooseSeparator", &ChooseSeparator);
  emscripten::function("primaryNames", &PrimaryNames);
  emscripten::function("calculate", &Calculate);
  emscripten::function("aboutLines", &AboutTextLines);
  emscripten::function("levelCaption", &LevelCaption);
  emscripten::function("levelRows", &LevelRows);
  emscripten::function("explainValue", &ExplainValue);
  emscripten::function("compareBuilds", &CompareBuilds);
  emscripten::constant("maxItems", static_cast<int>(dotacalc::heroes::kMaxItems));
  emscripten::function("heroEntries", &HeroEntries);
  emscripten::function("itemEntries", &ItemEntries);
  emscripten::function("searchHeroIndexes", &SearchHeroIndexes);
  emscripten::function("searchItemIndexes", &SearchItemIndexes);
  emscripten::function("heroPick", &HeroPick);
  emscripten::function("itemPicks", &ItemPicks);
  emscripten::function("givenBoxes", &GivenBoxes);
  emscripten::function("dataVersions", &DataVersions);
  emscripten::function("readLink", &ReadLink);
  emscripten::function("linkFragment", &LinkFragment);
  emscripten::function("namedBuild", &NamedBuild);
  emscripten::function("skillSteppers", &SkillSteppers);
  emscripten::function("changeSkill", &ChangeSkill);
  emscripten::function("skillPicks", &SkillPicks);
  emscripten::function("fightLines", &FightLines);
  emscripten::function("explainFightFigure", &ExplainFightFigure);
  emscripten::function("levelFights", &LevelFights);
  emscripten::function("compareFights", &CompareFights);
}

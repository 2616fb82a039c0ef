// SPDX-License-Identifier: MIT
// The records of --list-heroes and --list-items and their CSV and JSON.
// Every field comes from the heroes library as its tables write it.
#include "cli/listing_records.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "heroes/default_game_data.h"
#include "rows/csv_output.h"
#include "rows/json_output.h"

namespace dotacalc::cli {
namespace {

// The fields of each kind: Text("axe"), Number("0.65"), List({"AM", "Magina"}).
TListingField Text(std::string_view text) { return {TFieldKind::Text, std::string(text), {}}; }

TListingField Number(std::string_view text) { return {TFieldKind::Number, std::string(text), {}}; }

TListingField List(std::vector<std::string> texts) {
  return {TFieldKind::List, {}, std::move(texts)};
}

// The field name of box `edit`: "initial_str" for Edit1.
std::string BoxFieldName(int edit) { return FieldName(HeroInputFieldOfEdit(edit).option); }

// The field names of `edits` in their order.
template <size_t N>
std::vector<std::string> BoxFieldNames(const std::array<int, N>& edits) {
  std::vector<std::string> names;
  for (int edit : edits) names.push_back(BoxFieldName(edit));
  return names;
}

// `first`, then `boxes`, then `last`: the names of a record.
std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& boxes,
                                const std::vector<std::string>& last) {
  first.insert(first.end(), boxes.begin(), boxes.end());
  first.insert(first.end(), last.begin(), last.end());
  return first;
}

// The fields of `hero` in the order of HeroRecords' names: Axe's begin
// "axe", "Axe", "斧王", "斧王", {"Mogul Kahn"}, "str", 25.
std::vector<TListingField> HeroRow(const heroes::Hero& hero) {
  std::vector<TListingField> row = {Text(hero.key),
                                    Text(hero.nameEn),
                                    Text(hero.nameZh),
                                    Text(hero.nameZhClassic),
                                    List({hero.aliases.begin(), hero.aliases.end()}),
                                    Text(heroes::AttributeKey(hero.primary))};
  for (int edit : heroes::kHeroBoxEdits) row.push_back(Number(hero.boxes[edit - 1]));
  row.push_back(Text(hero.notesEn));
  row.push_back(Text(hero.notesZh));
  return row;
}

// "armor_aura_unique:bonus_armor=2" for each stacking part of `item`.
std::vector<std::string> StackingTexts(const heroes::Item& item) {
  std::vector<std::string> texts;
  for (const heroes::StackingPart& part : item.stackingParts) {
    texts.push_back(std::string(part.group) + ":" + BoxFieldName(part.edit) + "=" +
                    std::string(part.value));
  }
  return texts;
}

// The fields of `item` in the order of ItemRecords' names: Bracer's begin
// "bracer", "Bracer", "护腕", 525, none, 0, 6.
std::vector<TListingField> ItemRow(const heroes::Item& item) {
  std::vector<TListingField> row = {Text(item.key), Text(item.nameEn), Text(item.nameZh),
                                    Number(std::to_string(item.cost)),
                                    Number(item.chosenAttributeBonus)};
  for (int edit : heroes::kItemBoxEdits) row.push_back(Number(item.boxes[edit - 1]));
  row.push_back(List(StackingTexts(item)));
  row.push_back(Text(item.notesEn));
  row.push_back(Text(item.notesZh));
  return row;
}

// A text as a JSON string; a byte that is not UTF-8 becomes U+FFFD.
std::string JsonString(std::string_view text) {
  return nlohmann::json(std::string(text))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A field as a JSON value: Text("a") "\"a\"", Number("0.65") 0.65,
// Number("") null, List({"AM"}) ["AM"].
std::string JsonValue(const TListingField& field) {
  switch (field.kind) {
    case TFieldKind::Text:
      return JsonString(field.text);
    case TFieldKind::Number:
      if (field.text.empty()) return "null";
      return rows::IsJsonNumber(field.text) ? field.text : JsonString(field.text);
    case TFieldKind::List: {
      std::string array = "[";
      for (const std::string& text : field.list) {
        if (array.size() > 1) array += ", ";
        array += JsonString(text);
      }
      return array + "]";
    }
  }
  return "null";
}

// One row as a JSON object on one line, its fields under `names`:
// {"key": "axe", "name_en": "Axe", ...}.
std::string JsonObject(const std::vector<std::string>& names,
                       const std::vector<TListingField>& row) {
  std::string object = "{";
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) object += ", ";
    object += JsonString(names[i]) + ": " + JsonValue(row[i]);
  }
  return object + "}";
}

}  // namespace

std::string JoinedList(const std::vector<std::string>& texts, std::string_view separator) {
  std::string joined;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) joined += separator;
    joined += texts[i];
  }
  return joined;
}

std::string FieldName(std::string_view option) {
  std::string name(option);
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

TListingRecords HeroRecords() {
  TListingRecords records;
  records.names = Joined({"key", "name_en", "name_zh", "name_zh_classic", "aliases", "primary"},
                         BoxFieldNames(heroes::kHeroBoxEdits), {"notes_en", "notes_zh"});
  for (const heroes::Hero& hero : heroes::DefaultGameData().Heroes())
    records.rows.push_back(HeroRow(hero));
  return records;
}

TListingRecords ItemRecords() {
  TListingRecords records;
  records.names =
      Joined({"key", "name_en", "name_zh", "cost", "chosen_attribute_bonus"},
             BoxFieldNames(heroes::kItemBoxEdits), {"stacking", "notes_en", "notes_zh"});
  for (const heroes::Item& item : heroes::DefaultGameData().Items())
    records.rows.push_back(ItemRow(item));
  return records;
}

std::string ListingCsv(const TListingRecords& records) {
  std::string text = rows::CsvRecord(records.names);
  for (const std::vector<TListingField>& row : records.rows) {
    std::vector<std::string> fields;
    for (const TListingField& field : row) {
      fields.push_back(field.kind == TFieldKind::List ? JoinedList(field.list, ";") : field.text);
    }
    text += rows::CsvRecord(fields);
  }
  return text;
}

std::string ListingJson(const TListingRecords& records) {
  std::string text = "[\n";
  for (size_t i = 0; i < records.rows.size(); ++i) {
    text += "  " + JsonObject(records.names, records.rows[i]);
    text += i + 1 < records.rows.size() ? ",\n" : "\n";
  }
  return text + "]\n";
}

}  // namespace dotacalc::cli

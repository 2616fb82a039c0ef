// SPDX-License-Identifier: MIT
// The game's heroes and items as records for other programs: one record
// per hero or item with named fields, written as CSV or JSON by
// --list-heroes and --list-items.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dotacalc::cli {

// How a field is written: a text; a number written with its digits as they
// stand (JSON null, an empty CSV field, when it has none); a list of texts.
enum class TFieldKind { Text, Number, List };

struct TListingField {
  TFieldKind kind = TFieldKind::Text;
  std::string text;               // Text and Number; "" for a Number that is none
  std::vector<std::string> list;  // List
};

// The names of the fields, then one row of fields per hero or item, in
// the tables' order; every row has one field per name.
struct TListingRecords {
  std::vector<std::string> names;
  std::vector<std::vector<TListingField>> rows;
};

// key, name_en, name_zh, name_zh_classic, aliases (a list), primary ("str",
// "agi", "int"), the twelve hero boxes by their options' names in snake
// case (initial_str, ..., base_attack_interval, ..., initial_move_speed;
// numbers with "."), notes_en, notes_zh. Anti-Mage's row begins
// "antimage", "Anti-Mage", "敌法师", "敌法师", {"AM", "Magina"}, "agi", 20.
TListingRecords HeroRecords();

// key, name_en, name_zh, cost, chosen_attribute_bonus (a number, none but
// for Power Treads), the fifteen bonus boxes by their options' names in
// snake case (item_magic_resist_pct, bonus_str, ..., bonus_mp_regen), the
// stacking parts as a list of "group:box=value", notes_en, notes_zh. Ring of
// Basilius's stacking is {"armor_aura_unique:bonus_armor=2",
// "basi_aquila_mana_aura:bonus_mp_regen=0.65"}.
TListingRecords ItemRecords();

// The records as CSV (RFC 4180, CRLF line ends): a header of the names, then
// one record per row, a list's texts joined by ";", a field holding a comma,
// a double quote or a line break quoted. The heroes' first record begins
// "antimage,Anti-Mage,敌法师,敌法师,AM;Magina,agi,20".
std::string ListingCsv(const TListingRecords& records);

// The records as JSON: "[", one object per row on a line of its own, "]";
// a Number written with its digits when they are a JSON number (as a string
// otherwise, null when none), a List as an array of strings. The heroes'
// first object begins {"key": "antimage", "name_en": "Anti-Mage", ...}.
std::string ListingJson(const TListingRecords& records);

// `texts` joined by `separator`: {"AM", "Magina"} and ";" give "AM;Magina".
std::string JoinedList(const std::vector<std::string>& texts, std::string_view separator);

// A box option's name as a field name: "bonus-mp-regen" is "bonus_mp_regen".
std::string FieldName(std::string_view option);

}  // namespace dotacalc::cli

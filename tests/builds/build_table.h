// SPDX-License-Identifier: MIT
// The table of builds the tool, the page's module and the window's picks
// are each checked against (build_table.tsv): a build's picks and typed
// boxes, and the 28 boxes a player would type by hand for the same build.
// Read by the C++ tests; the Python tests read the same file.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "builds/build.h"
#include "core/hero_inputs.h"
#include "heroes/game_data.h"
#include "heroes/name_search.h"

namespace dotacalc::build_table {

// One row: the hero's key ("" for none), the item slots' choices
// ("power_treads:agi"), the primary attribute, the boxes typed over the
// picks ({14, "5"}) and the 28 boxes typed by hand, with "." in reals.
struct TBuildCase {
  std::string hero;
  std::vector<std::string> items;
  PrimaryAttribute primary = PrimaryAttribute::Intelligence;
  std::vector<std::pair<int, std::string>> typed;
  THeroInputTexts byHand;
  int line = 0;
};

inline std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

inline PrimaryAttribute PrimaryOf(const std::string& name) {
  if (name == "str") return PrimaryAttribute::Strength;
  if (name == "agi") return PrimaryAttribute::Agility;
  if (name == "int") return PrimaryAttribute::Intelligence;
  throw std::runtime_error("not a primary attribute: " + name);
}

// The rows of the table at `path`; "#" lines are comments, "-" an empty cell.
inline std::vector<TBuildCase> ReadBuildTable(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<TBuildCase> cases;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string> cells = Split(line, '\t');
    if (cells.size() != 5) throw std::runtime_error("line " + std::to_string(number));
    TBuildCase row;
    row.line = number;
    if (cells[0] != "-") row.hero = cells[0];
    if (cells[1] != "-") row.items = Split(cells[1], ',');
    row.primary = PrimaryOf(cells[2]);
    if (cells[3] != "-") {
      for (const std::string& box : Split(cells[3], ',')) {
        const size_t equals = box.find('=');
        row.typed.emplace_back(std::stoi(box.substr(0, equals)), box.substr(equals + 1));
      }
    }
    const std::vector<std::string> texts = Split(cells[4], ' ');
    if (texts.size() != kHeroInputTextCount)
      throw std::runtime_error("line " + std::to_string(number));
    for (int edit = 1; edit <= kHeroInputTextCount; ++edit) row.byHand.Edit(edit) = texts[edit - 1];
    cases.push_back(std::move(row));
  }
  return cases;
}

// `text` of box `edit` with the "." of a real written as `separator`.
inline std::string InSeparator(int edit, std::string text, const std::string& separator) {
  const size_t dot = text.find('.');
  if (HeroInputFieldOfEdit(edit).realField != nullptr && dot != std::string::npos) {
    text.replace(dot, 1, separator);
  }
  return text;
}

// The build of `row` on `data`, its items found as a link's are, its typed
// reals with `separator`.
inline builds::TBuild BuildOf(const TBuildCase& row, const heroes::TGameData& data,
                              const std::string& separator = ".") {
  builds::TBuild build;
  build.data = &data;
  if (!row.hero.empty()) build.hero = data.HeroByKey(row.hero);
  for (const std::string& name : row.items) {
    const heroes::ItemLookup lookup = heroes::FindItems(data, name);
    if (lookup.matches.size() != 1) throw std::runtime_error("not one item: " + name);
    build.items.push_back(lookup.matches.front());
  }
  build.primary = row.primary;
  for (const auto& [edit, text] : row.typed) build.Type(edit, InSeparator(edit, text, separator));
  return build;
}

}  // namespace dotacalc::build_table

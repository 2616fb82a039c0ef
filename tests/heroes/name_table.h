// SPDX-License-Identifier: MIT
// The table of names players type and what each finds (name_table.tsv),
// which the library's, the tool's, the window's and the page's tests are
// each checked against. Read by the C++ tests; the Python tests read the
// same file (name_table.py).
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace dotacalc::name_table {

// One row: a hero's or an item's name as typed, the keys it names (two or
// more for an ambiguous name, none for a typo or an unknown name), and the
// name a "did you mean" offers first when it names none ("" when none is
// close).
struct TNameCase {
  bool item = false;
  std::string typed;
  std::vector<std::string> keys;
  std::string offered;
  int line = 0;
};

// The rows of the table at `path`; "#" lines are comments, "-" an empty cell.
inline std::vector<TNameCase> ReadNameTable(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<TNameCase> cases;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.empty() || line.front() == '#') continue;
    std::vector<std::string> cells;
    std::istringstream cellsIn(line);
    for (std::string cell; std::getline(cellsIn, cell, '\t');) cells.push_back(cell);
    if (cells.size() != 4 || (cells[0] != "hero" && cells[0] != "item")) {
      throw std::runtime_error(path + ":" + std::to_string(number) +
                               ": not kind, name, keys, offered");
    }
    TNameCase row{cells[0] == "item", cells[1], {}, cells[3] == "-" ? "" : cells[3], number};
    if (cells[2] != "-") {
      std::istringstream keysIn(cells[2]);
      for (std::string key; std::getline(keysIn, key, ',');) row.keys.push_back(key);
    }
    cases.push_back(row);
  }
  return cases;
}

}  // namespace dotacalc::name_table

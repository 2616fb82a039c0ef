// SPDX-License-Identifier: MIT
// A tab-separated text split into its cells, line by line, as
// embed_tables.cmake splits data/'s files at build time.
#include "heroes/text_table.h"

namespace dotacalc::heroes {
namespace {

// The cells of one line, between its tabs: "a\t\tb" gives {"a", "", "b"}.
std::vector<std::string_view> CellsOf(std::string_view line) {
  std::vector<std::string_view> cells;
  for (;;) {
    const size_t tab = line.find('\t');
    cells.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return cells;
    line.remove_prefix(tab + 1);
  }
}

}  // namespace

TsvTable::TsvTable(std::string_view text) {
  if (text.find('\r') != std::string_view::npos) {
    throw std::invalid_argument("a carriage return in the table");
  }
  size_t lineNumber = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (line.empty()) continue;
    const std::vector<std::string_view> cells = CellsOf(line);
    if (columns_ == 0) {
      columns_ = cells.size();
    } else if (cells.size() != columns_) {
      throw std::invalid_argument("line " + std::to_string(lineNumber) + ": " +
                                  std::to_string(cells.size()) + " cells, the header has " +
                                  std::to_string(columns_));
    }
    cells_.insert(cells_.end(), cells.begin(), cells.end());
  }
  if (columns_ == 0) throw std::invalid_argument("the table has no header line");
}

}  // namespace dotacalc::heroes

// SPDX-License-Identifier: MIT
// A table of cells, header first: the form a data set of the game is read
// from (TGameData), and the form in which the build embeds the project's
// tab-separated data/ files as string literals (embed_tables.cmake); and
// the same cells split at run time from such a file's text (TsvTable).
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dotacalc::heroes {

// One table: `columns` cells a row, the first row the header.
struct TextTable {
  std::span<const std::string_view> cells;
  size_t columns;

  // The number of rows after the header. A table of a header and two rows
  // has RowCount() 2.
  size_t RowCount() const { return cells.size() / columns - 1; }

  // The column named `name` in the header; throws std::out_of_range when
  // there is none. ColumnOf("key") is 0 for a table whose header starts "key".
  size_t ColumnOf(std::string_view name) const {
    for (size_t column = 0; column < columns; ++column) {
      if (cells[column] == name) return column;
    }
    throw std::out_of_range("the table has no column " + std::string(name));
  }

  // The cell of data row `row` (0 is the first after the header) in
  // `column`. Cell(0, ColumnOf("key")) is the first row's key.
  std::string_view Cell(size_t row, size_t column) const {
    return cells[(row + 1) * columns + column];
  }
};

// The cells of a tab-separated text as data/ holds its tables: one header
// line, then one line a row, cells between tabs, no quoting; empty lines are
// skipped. The cells are views into the text, which must outlive the table.
// TsvTable("key\tname\nbracer\tBracer\n").Table() has 2 columns and one
// row, Cell(0, 1) "Bracer".
class TsvTable {
 public:
  // Splits `text`; throws std::invalid_argument for a text without a header
  // line, a carriage return in it, or a row whose cells are not as many as
  // the header's, naming the line: "line 3: 2 cells, the header has 3".
  explicit TsvTable(std::string_view text);

  // The cells as a TextTable, valid while this TsvTable lives.
  TextTable Table() const { return {cells_, columns_}; }

 private:
  std::vector<std::string_view> cells_;
  size_t columns_ = 0;
};

// data/heroes.tsv, data/items.tsv, data/versions.tsv, data/skills.tsv and
// data/items-fight.tsv
// as the build embeds them: the shipped data set's tables (DefaultGameData).
extern const TextTable kHeroTable;
extern const TextTable kItemTable;
extern const TextTable kFightTable;
extern const TextTable kVersionTable;
extern const TextTable kSkillTable;

}  // namespace dotacalc::heroes

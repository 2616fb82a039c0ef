// SPDX-License-Identifier: MIT
// The project's data tables as the build embeds them: the cells of each
// tab-separated file, header first, as string literals (embed_tables.cmake).
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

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

// data/heroes.tsv and data/items.tsv.
extern const TextTable kHeroTable;
extern const TextTable kItemTable;

}  // namespace dotacalc::heroes

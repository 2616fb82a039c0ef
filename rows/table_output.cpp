// SPDX-License-Identifier: MIT
// Laying out the table: cells first, then the width of each column, then
// the padded lines.
#include "rows/table_output.h"

#include <algorithm>

#include "core/report.h"
#include "core/statistics.h"
#include "core/utf8.h"

namespace dotacalc::rows {
namespace {

using TCells = std::vector<std::string>;

// One failed row gives the whole table the error column.
bool AnyFailed(const std::vector<TLevelRow>& rows) {
  return std::any_of(rows.begin(), rows.end(), [](const TLevelRow& row) { return row.failed; });
}

TCells HeadingCells(const TValueColumns& columns, bool withErrorColumn) {
  TCells cells;
  for (const ReportValue column : columns) cells.emplace_back(Statistic(column).heading);
  // The error column has an empty heading.
  if (withErrorColumn) cells.emplace_back();
  return cells;
}

TCells RowCells(const TLevelRow& row, size_t columnCount, bool withErrorColumn) {
  TCells cells = row.values;
  // A failed row's missing values are filled with the marker, so every line has as many cells as
  // the heading.
  cells.resize(columnCount, std::string(kMissingValueMarker));
  if (withErrorColumn) cells.emplace_back(row.failed ? ReportErrorMessage : "");
  return cells;
}

// Sized from the heading, which always exists; every line has the same count of cells.
// DisplayWidth, not bytes, keeps wide characters aligned.
std::vector<size_t> ColumnWidths(const std::vector<TCells>& lines) {
  std::vector<size_t> widths(lines.front().size(), 0);
  for (const TCells& cells : lines) {
    for (size_t i = 0; i < cells.size(); ++i)
      widths[i] = std::max(widths[i], DisplayWidth(cells[i]));
  }
  return widths;
}

std::string PaddedLine(const TCells& cells, const std::vector<size_t>& widths) {
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) {
    // Two spaces between columns.
    if (i > 0) line += "  ";
    // The padding goes before the cell, so each column is aligned to the right.
    line.append(widths[i] - DisplayWidth(cells[i]), ' ');
    line += cells[i];
  }
  return line + "\n";
}

}  // namespace

std::vector<TCells> TableCells(const std::vector<TLevelRow>& rows, const TValueColumns& columns) {
  const bool withErrorColumn = AnyFailed(rows);
  std::vector<TCells> lines = {HeadingCells(columns, withErrorColumn)};
  for (const TLevelRow& row : rows) lines.push_back(RowCells(row, columns.size(), withErrorColumn));
  return lines;
}

std::string TableText(const std::vector<TLevelRow>& rows, const TValueColumns& columns) {
  const std::vector<TCells> lines = TableCells(rows, columns);
  const std::vector<size_t> widths = ColumnWidths(lines);
  std::string text;
  for (const TCells& cells : lines) text += PaddedLine(cells, widths);
  return text;
}

}  // namespace dotacalc::rows

// SPDX-License-Identifier: MIT
// The listings' columns aligned by display width (aligned_lines.h).
#include "cli/aligned_lines.h"

#include <algorithm>

#include "core/utf8.h"

namespace dotacalc::cli {

// The lines of `rows`, cells left-aligned by display width in columns two
// spaces apart, the last cell of each line unpadded: {{"a", "b"}, {"ccc",
// "d"}} gives "a    b" and "ccc  d".
std::vector<std::string> AlignedLines(const std::vector<TCells>& rows) {
  std::vector<size_t> widths;
  for (const TCells& cells : rows) {
    widths.resize(std::max(widths.size(), cells.size()), 0);
    for (size_t i = 0; i < cells.size(); ++i)
      widths[i] = std::max(widths[i], DisplayWidth(cells[i]));
  }
  std::vector<std::string> lines;
  for (const TCells& cells : rows) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
      line += cells[i];
      if (i + 1 < cells.size()) line.append(widths[i] - DisplayWidth(cells[i]) + 2, ' ');
    }
    lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
  }
  return lines;
}

// The lines each ended by "\n": {"a", "b"} gives "a\nb\n".
std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace dotacalc::cli

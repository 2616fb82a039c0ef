// SPDX-License-Identifier: MIT
// The fight figures joined to the records of the tool's table, CSV and
// JSON, line by line after the records are written.
#include "cli/fight_fields.h"

#include <algorithm>
#include <cstdio>

#include "builds/build_fight.h"
#include "builds/fight_rows.h"
#include "builds/fight_text.h"
#include "cli/picked_boxes.h"
#include "core/int_text.h"
#include "core/utf8.h"
#include "rows/csv_output.h"

namespace dotacalc::cli {
namespace {

// The lines of `text`, each without its "\n".
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// The figure's field: its text, "" when not computed.
std::string FieldOf(const std::optional<TFightFigures>& figures, int i) {
  if (!figures) return {};
  const TFigureResult& result = figures->figures[static_cast<size_t>(i)];
  return result.computed ? result.text : std::string();
}

// The figures shown: all but the two that need a target's hit points when
// there is none.
std::vector<int> ShownFigures(const std::vector<std::optional<TFightFigures>>& figures) {
  bool plain = true;
  for (const std::optional<TFightFigures>& level : figures) {
    if (level) plain = level->plainTarget;
  }
  std::vector<int> shown;
  for (int i = 0; i < kFightFigureCount; ++i) {
    if (!plain || !FigureInfo(static_cast<FightFigure>(i)).targetHp) shown.push_back(i);
  }
  return shown;
}

// `text` as a JSON string: quotes and backslashes escaped, control
// characters as \u00XX, and a byte that begins no UTF-8 character as
// U+FFFD, so that a link of any bytes stays one valid line:
// JsonString("a\"b\n") is "\"a\\\"b\\u000a\"".
std::string JsonString(std::string_view text) {
  std::string out = "\"";
  while (!text.empty()) {
    const Utf8Character character = DecodeUtf8Character(text);
    if (character.length == 0) {
      out += "\uFFFD";
      text.remove_prefix(1);
      continue;
    }
    if (character.codePoint < 0x20 || character.codePoint == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(character.codePoint));
      out += escaped;
    } else {
      if (text[0] == '"' || text[0] == '\\') out += '\\';
      out.append(text.substr(0, character.length));
    }
    text.remove_prefix(character.length);
  }
  return out + "\"";
}

}  // namespace

std::vector<std::optional<TFightFigures>> FightFiguresOfLevels(const TCliRequest& request,
                                                               const builds::TBuild& build,
                                                               std::string_view separator) {
  if (request.target == nullptr) {
    return builds::LevelFightFigures(build, separator, nullptr, {}, request.Levels());
  }
  const builds::TBuild target = BuildOfRequest(*request.target);
  return builds::LevelFightFigures(
      build, separator, &target, request.target->decimalSeparator.value_or(std::string(separator)),
      request.Levels());
}

// `lines` (a heading, then one line a level) with a column: `label` over
// `cells`, right-aligned, "" for a line past them.
void AddColumn(std::vector<std::string>& lines, const std::string& label,
               const std::vector<std::string>& cells) {
  size_t width = DisplayWidth(label);
  for (const std::string& cell : cells) width = std::max(width, DisplayWidth(cell));
  for (size_t row = 0; row < lines.size(); ++row) {
    const std::string cell = row == 0                 ? label
                             : row - 1 < cells.size() ? cells[row - 1]
                                                      : std::string();
    lines[row] += "  " + std::string(width - DisplayWidth(cell), ' ') + cell;
  }
}

std::string WithFightColumns(const std::string& table,
                             const std::vector<std::optional<TFightFigures>>& figures,
                             int64_t buildCost) {
  std::vector<std::string> lines = LinesOf(table);
  for (const int i : ShownFigures(figures)) {
    std::vector<std::string> cells;
    for (const std::optional<TFightFigures>& level : figures) cells.push_back(FieldOf(level, i));
    AddColumn(lines, std::string(FigureInfo(static_cast<FightFigure>(i)).label), cells);
  }
  std::vector<std::string> costs;
  for (const std::optional<TFightFigures>& level : figures) {
    costs.push_back(level ? IntText(buildCost) : std::string());
  }
  AddColumn(lines, std::string(builds::kBuildCostLabel), costs);
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

std::string WithFightCsv(const std::string& csv,
                         const std::vector<std::optional<TFightFigures>>& figures,
                         std::string_view target, int64_t buildCost) {
  const std::vector<std::string> lines = LinesOf(csv);
  const std::vector<int> shown = ShownFigures(figures);
  std::string out;
  for (size_t row = 0; row < lines.size(); ++row) {
    // A record ends in "\r\n"; the fields go before it.
    std::string_view record = lines[row];
    if (!record.empty() && record.back() == '\r') record.remove_suffix(1);
    out += record;
    if (row == 0) {
      for (const int i : shown)
        out += "," + std::string(FigureInfo(static_cast<FightFigure>(i)).key);
      out += ",fight_target," + std::string(builds::kBuildCostKey) + "\r\n";
      continue;
    }
    const std::optional<TFightFigures> none;
    const std::optional<TFightFigures>& level = row - 1 < figures.size() ? figures[row - 1] : none;
    for (const int i : shown) out += "," + FieldOf(level, i);
    out += ",";
    // The target's link is one field as every CSV field is written: quoted
    // with its quotes doubled when it holds a comma, a quote or a line break.
    out +=
        level ? rows::CsvRecord({std::string(target), IntText(buildCost)}) : std::string(",\r\n");
  }
  return out;
}

std::string WithFightJson(const std::string& json,
                          const std::vector<std::optional<TFightFigures>>& figures,
                          std::string_view target, int64_t buildCost) {
  std::vector<std::string> lines = LinesOf(json);
  const std::vector<int> shown = ShownFigures(figures);
  size_t level = 0;
  for (std::string& line : lines) {
    const size_t close = line.rfind('}');
    if (line.rfind("  {", 0) != 0 || close == std::string::npos || level >= figures.size()) {
      continue;
    }
    const std::optional<TFightFigures>& of = figures[level++];
    std::string fight = ", \"fight\": ";
    if (!of) {
      fight += "null";
    } else {
      fight += "{\"target\": " + JsonString(target);
      for (const int i : shown) {
        const TFigureResult& result = of->figures[static_cast<size_t>(i)];
        fight += ", \"" + std::string(FigureInfo(static_cast<FightFigure>(i)).key) + "\": ";
        fight += !result.computed ? "null" : result.infinite ? "\"∞\"" : result.text;
      }
      fight += ", \"" + std::string(builds::kBuildCostKey) + "\": " + IntText(buildCost) + "}";
    }
    line.insert(close, fight);
  }
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

}  // namespace dotacalc::cli

// SPDX-License-Identifier: MIT
// Writing the JSON text. The library escapes every string; the numbers are
// the report's digit texts put in as they are, because the library's number
// types would write some of them with digits of their own (1E15 as
// 1000000000000000.0) and could not hold others at all (1.8E310): JSON
// numbers have no range, and a value must read the same as its report line.
// A text is written as a number only when it passes IsJsonNumber, so the
// output is JSON without parsing it again.
#include "rows/json_output.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "core/statistics.h"

namespace dotacalc::rows {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips one or more digits at `at`; false when there are none.
bool SkipDigits(std::string_view text, size_t& at) {
  const size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at > start;
}

// A text as a JSON string; a byte that is not UTF-8 becomes U+FFFD rather
// than an exception.
std::string JsonString(std::string_view text) {
  return nlohmann::json(std::string(text))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Each object's keys with their colons, "\"level\": " to "\"error\": ",
// escaped once for the whole run rather than once per row.
std::vector<std::string> KeyPrefixes(const TValueColumns& columns) {
  std::vector<std::string> all;
  for (const ReportValue column : columns) all.push_back(JsonString(Statistic(column).key) + ": ");
  all.push_back(JsonString("error") + ": ");
  return all;
}

void AppendValue(std::string& out, const TLevelRow& row, size_t column) {
  if (column >= row.values.size()) {
    out += "null";
    return;
  }
  const std::string& value = row.values[column];
  out += IsJsonNumber(value) ? value : JsonString(value);
}

// One level's object; `explanation`, when given, is put in as it stands,
// and `buildField` ("\"build_cost\": 2575, " or "") after it.
void AppendObject(std::string& out, const TLevelRow& row, const std::vector<std::string>& keys,
                  const std::string* explanation, std::string_view buildField) {
  out += '{';
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    out += keys[i];
    AppendValue(out, row, i);
    out += ", ";
  }
  if (explanation != nullptr) out += "\"explanation\": " + *explanation + ", ";
  out += buildField;
  out += keys.back();
  out += row.failed ? "true}" : "false}";
}

}  // namespace

bool IsJsonNumber(std::string_view text) {
  size_t at = 0;
  if (at < text.size() && text[at] == '-') ++at;
  if (at < text.size() && text[at] == '0') {
    ++at;
  } else if (at >= text.size() || text[at] < '1' || !SkipDigits(text, at)) {
    return false;
  }
  if (at < text.size() && text[at] == '.' && !SkipDigits(text, ++at)) return false;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (!SkipDigits(text, at)) return false;
  }
  return at == text.size();
}

namespace {

// The array of `rows`, with explanations[i] in row i's object when given,
// and the build's cost in each when given.
std::string ArrayText(const std::vector<TLevelRow>& rows,
                      const std::vector<std::string>* explanations, const TValueColumns& columns,
                      std::optional<int64_t> buildCost = std::nullopt) {
  const std::vector<std::string> keys = KeyPrefixes(columns);
  const std::string buildField =
      buildCost ? JsonString("build_cost") + ": " + std::to_string(*buildCost) + ", " : "";
  std::string text = "[\n";
  for (size_t i = 0; i < rows.size(); ++i) {
    text += "  ";
    AppendObject(text, rows[i], keys, explanations != nullptr ? &(*explanations)[i] : nullptr,
                 buildField);
    text += i + 1 < rows.size() ? ",\n" : "\n";
  }
  text += "]\n";
  return text;
}

}  // namespace

std::string JsonText(const std::vector<TLevelRow>& rows, const TValueColumns& columns) {
  return ArrayText(rows, nullptr, columns);
}

std::string JsonText(const std::vector<TLevelRow>& rows,
                     const std::vector<std::string>& explanations, const TValueColumns& columns) {
  return ArrayText(rows, &explanations, columns);
}

std::string JsonTextOfBuild(const std::vector<TLevelRow>& rows, int64_t buildCost,
                            const std::vector<std::string>* explanations,
                            const TValueColumns& columns) {
  return ArrayText(rows, explanations, columns, buildCost);
}

}  // namespace dotacalc::rows

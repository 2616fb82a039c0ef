// Writing the JSON text. The library escapes every string; the numbers are
// the report's digit texts put in as they are, because the library's number
// types would write some of them with digits of their own (1E15 as
// 1000000000000000.0), and a value must read the same as its report line.
#include "cli/json_output.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "cli/report_columns.h"

namespace dotacalc::cli {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips one or more digits at `at`; false when there are none.
bool SkipDigits(std::string_view text, size_t& at) {
  const size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at > start;
}

std::string JsonString(std::string_view text) { return nlohmann::json(std::string(text)).dump(); }

std::string JsonValue(const TLevelRow& row, size_t column) {
  if (column >= row.values.size()) return "null";
  const std::string& value = row.values[column];
  return IsJsonNumber(value) ? value : JsonString(value);
}

std::string JsonObject(const TLevelRow& row) {
  std::string object = "{";
  const std::vector<TReportColumn>& columns = ReportColumns();
  for (size_t i = 0; i < columns.size(); ++i) {
    object += JsonString(columns[i].name) + ": " + JsonValue(row, i) + ", ";
  }
  return object + JsonString("error") + ": " + (row.failed ? "true" : "false") + "}";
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

std::string JsonText(const std::vector<TLevelRow>& rows) {
  std::string text = "[\n";
  for (size_t i = 0; i < rows.size(); ++i) {
    text += "  " + JsonObject(rows[i]) + (i + 1 < rows.size() ? ",\n" : "\n");
  }
  text += "]\n";
  // The numbers went in unchecked by the library; make sure the whole is JSON.
  if (!nlohmann::json::accept(text)) throw std::logic_error("the JSON written is not valid JSON");
  return text;
}

}  // namespace dotacalc::cli

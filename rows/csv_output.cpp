// SPDX-License-Identifier: MIT
// Writing CSV records. The values never need quoting today; the quoting
// rule is kept whole so that no value text could ever break a record.
#include "rows/csv_output.h"

#include "core/statistics.h"

namespace dotacalc::rows {
namespace {

constexpr const char* kLineEnd = "\r\n";

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::vector<std::string> HeaderFields(const TValueColumns& columns) {
  std::vector<std::string> fields;
  for (const ReportValue column : columns) fields.emplace_back(Statistic(column).key);
  fields.emplace_back("error");
  return fields;
}

std::vector<std::string> RowFields(const TLevelRow& row, size_t columnCount) {
  std::vector<std::string> fields = row.values;
  fields.resize(columnCount);
  fields.emplace_back(row.failed ? "true" : "false");
  return fields;
}

}  // namespace

std::string CsvRecord(const std::vector<std::string>& fields) {
  std::string record;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) record += ',';
    record += CsvField(fields[i]);
  }
  return record + kLineEnd;
}

std::string CsvText(const std::vector<TLevelRow>& rows, const TValueColumns& columns) {
  std::string text = CsvRecord(HeaderFields(columns));
  for (const TLevelRow& row : rows) text += CsvRecord(RowFields(row, columns.size()));
  return text;
}

}  // namespace dotacalc::rows

// SPDX-License-Identifier: MIT
// Reading the locale name from the environment and finding its mark in the
// table. The table itself is in locale_decimal_marks.cpp.
#include "cli/locale_separator.h"

#include <cstdlib>

#include "core/decimal_separator.h"

namespace dotacalc::cli {
namespace {

// The parts of a locale name, case folded as the table writes them.
struct LocaleParts {
  // Language is kept in lower case, the script as one capital followed by lower-case letters, and
  // the territory in upper case, so each compares directly with the table's rows.
  std::string language;
  std::string script;
  std::string territory;
};

// These handle ASCII only and do not depend on the C library's locale; any other byte passes
// unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// True only for a non-empty run of ASCII letters, so a four-character part holding a digit is not
// taken as a script.
bool IsLetters(std::string_view text) {
  for (char c : text) {
    if (Lower(c) < 'a' || Lower(c) > 'z') return false;
  }
  return !text.empty();
}

// The next part of `rest` up to "_" or "-", removed from it.
std::string_view NextPart(std::string_view& rest) {
  const size_t end = rest.find_first_of("_-");
  const std::string_view part = rest.substr(0, end);
  // With no separator left, the whole rest is the part and rest becomes empty, so later calls give
  // empty parts.
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return part;
}

LocaleParts PartsOf(std::string_view name) {
  // The codeset and modifier are dropped first: "sr-latn_rs.UTF-8@x" gives "sr", "Latn" and "RS".
  name = name.substr(0, name.find_first_of(".@"));
  LocaleParts parts;
  for (char c : NextPart(name)) parts.language += Lower(c);
  std::string_view part = NextPart(name);
  // Only a second part of four letters is a script; otherwise that part is the territory, as in
  // "de_CH". Any parts after the territory are ignored.
  if (part.size() == 4 && IsLetters(part)) {
    parts.script += Upper(part[0]);
    for (char c : part.substr(1)) parts.script += Lower(c);
    part = NextPart(name);
  }
  for (char c : part) parts.territory += Upper(c);
  return parts;
}

const LocaleDecimalMark* Row(std::span<const LocaleDecimalMark> table, std::string_view language,
                             std::string_view script, std::string_view territory) {
  for (const LocaleDecimalMark& row : table) {
    if (row.language == language && row.script == script && row.territory == territory) {
      return &row;
    }
  }
  return nullptr;
}

}  // namespace

std::string NumericLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

std::string_view DecimalMarkOfLocale(std::string_view name,
                                     std::span<const LocaleDecimalMark> table) {
  const LocaleParts p = PartsOf(name);
  if (p.language.empty()) return ".";
  // Looks up from most to least specific, skipping any lookup that needs a part the name lacks, so
  // "de_CH" tries de with CH, then de alone.
  const LocaleDecimalMark* row = nullptr;
  if (!p.script.empty() && !p.territory.empty()) {
    row = Row(table, p.language, p.script, p.territory);
  }
  if (row == nullptr && !p.script.empty()) row = Row(table, p.language, p.script, "");
  if (row == nullptr && !p.territory.empty()) row = Row(table, p.language, "", p.territory);
  if (row == nullptr) row = Row(table, p.language, "", "");
  return row != nullptr ? row->mark : ".";
}

std::string DecimalSeparatorFromEnvironment() {
  return ChooseDecimalSeparator(DecimalMarkOfLocale(NumericLocaleName()));
}

}  // namespace dotacalc::cli

// SPDX-License-Identifier: MIT
// The table of locale decimal marks built from Qt's locale data with the
// command-line tool's own lookup, and written out as its source file.
#include "locale_marks_from_qt.h"

#include <QLocale>
#include <deque>
#include <string_view>

#include "cli/locale_separator.h"

namespace dotacalc::locale_marks {
namespace {

using cli::LocaleDecimalMark;

// The rows collected so far, in the table's own row type: the lookup reads
// them as they grow, so each row is added only where it changes a mark.
class TableBuilder {
 public:
  // Adds the row (language, script, territory) when the rows so far give
  // `name` another mark than Qt's: "de_CH" after {"de", "", "", ","} adds
  // {"de", "", "CH", "."}.
  void AddIfNeeded(const QString& language, const QString& script, const QString& territory,
                   const QString& name) {
    const std::string mark = QtMark(name);
    if (cli::DecimalMarkOfLocale(name.toStdString(), rows_) == mark) return;
    rows_.push_back({Kept(language.toStdString()), Kept(script.toStdString()),
                     Kept(territory.toStdString()), Kept(mark)});
  }

  std::set<MarkRow> Rows() const {
    std::set<MarkRow> rows;
    for (const LocaleDecimalMark& row : rows_) {
      rows.insert({std::string(row.language), std::string(row.script), std::string(row.territory),
                   std::string(row.mark)});
    }
    return rows;
  }

 private:
  // The rows view their texts, which a deque keeps in place as it grows.
  std::string_view Kept(std::string text) {
    texts_.push_back(std::move(text));
    return texts_.back();
  }

  std::deque<std::string> texts_;
  std::vector<LocaleDecimalMark> rows_;
};

// A row as a line of the table: {"de", "", "CH", "."} gives
// `    {"de", "", "CH", "."},` and a newline.
std::string SourceLine(const MarkRow& row) {
  const auto& [language, script, territory, mark] = row;
  return "    {\"" + language + "\", \"" + script + "\", \"" + territory + "\", \"" + mark +
         "\"},\n";
}

constexpr std::string_view kFileStart = R"(// SPDX-License-Identifier: MIT
// The locales whose decimal mark is not ".", from the window toolkit's
// locale data. Written by scripts/write_locale_marks.sh, which makes it
// anew; tests/ui/locale_separator_test.cpp checks every row against Qt.
#include "cli/locale_separator.h"

namespace dotacalc::cli {
namespace {

// language, script, territory, mark; sorted.
// clang-format off
constexpr LocaleDecimalMark kRows[] = {
)";

constexpr std::string_view kFileEnd = R"(};
// clang-format on

}  // namespace

std::span<const LocaleDecimalMark> LocaleDecimalMarks() { return kRows; }

}  // namespace dotacalc::cli
)";

}  // namespace

QtLocaleNames NamesQtKnows() {
  QtLocaleNames names;
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    if (locale.language() == QLocale::C) continue;
    const QString language = QLocale::languageToCode(locale.language());
    const QString script = QLocale::scriptToCode(locale.script());
    const QString territory = QLocale::territoryToCode(locale.territory());
    names.languages.insert(language);
    names.withTerritory.insert({language, territory});
    names.withScript.insert({language, script});
    names.withBoth.insert({language, script, territory});
  }
  return names;
}

std::string QtMark(const QString& name) { return QLocale(name).decimalPoint().toStdString(); }

std::set<MarkRow> MarkRowsFromQt() {
  const QtLocaleNames names = NamesQtKnows();
  TableBuilder table;
  for (const QString& l : names.languages) table.AddIfNeeded(l, {}, {}, l);
  for (const auto& [l, t] : names.withTerritory) table.AddIfNeeded(l, {}, t, l + u'_' + t);
  for (const auto& [l, s] : names.withScript) table.AddIfNeeded(l, s, {}, l + u'_' + s);
  for (const auto& [l, s, t] : names.withBoth) {
    table.AddIfNeeded(l, s, t, l + u'_' + s + u'_' + t);
  }
  return table.Rows();
}

std::string MarksSourceFile(const std::set<MarkRow>& rows) {
  std::string text(kFileStart);
  for (const MarkRow& row : rows) text += SourceLine(row);
  text += kFileEnd;
  return text;
}

}  // namespace dotacalc::locale_marks

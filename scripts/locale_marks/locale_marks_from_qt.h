// SPDX-License-Identifier: MIT
// The command-line tool's table of locale decimal marks made from Qt's
// locale data: the fewest rows with which the tool's lookup gives Qt's mark
// for every locale Qt knows, and the source file that holds them.
#pragma once

#include <QString>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace dotacalc::locale_marks {

// The locale names Qt knows, by their parts as codes: "de", ("de", "CH"),
// ("sr", "Latn"), ("sr", "Latn", "RS"). The C locale is not among them.
struct QtLocaleNames {
  std::set<QString> languages;
  std::set<std::pair<QString, QString>> withTerritory;       // language, territory
  std::set<std::pair<QString, QString>> withScript;          // language, script
  std::set<std::tuple<QString, QString, QString>> withBoth;  // language, script, territory
};

// Every locale Qt's data has, by language, script and territory.
QtLocaleNames NamesQtKnows();

// The decimal mark Qt writes for a locale name: "de_DE" gives ",", "ar_EG"
// "٫", "en" ".".
std::string QtMark(const QString& name);

// One row of the table as text: language, script, territory (empty for
// any), mark. {"de", "", "CH", "."} is German in Switzerland.
using MarkRow = std::tuple<std::string, std::string, std::string, std::string>;

// The rows made from Qt's data, sorted: each language whose main locale
// writes a mark other than ".", then each language and territory, language
// and script, and language, script and territory where the rows so far give
// another mark than Qt's. With Qt 6.4 German gives {"de", "", "", ","},
// {"de", "", "CH", "."} and {"de", "", "LI", "."}; English, whose main
// locale writes ".", only territories such as {"en", "", "DK", ","}.
std::set<MarkRow> MarkRowsFromQt();

// The complete text of cli/locale_decimal_marks.cpp holding `rows` in their
// order; one row {"af", "", "", ","} is the line `    {"af", "", "", ","},`.
std::string MarksSourceFile(const std::set<MarkRow>& rows);

}  // namespace dotacalc::locale_marks

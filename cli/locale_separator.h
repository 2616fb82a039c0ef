// SPDX-License-Identifier: MIT
// The decimal separator that the user's environment names, read the way the
// window's toolkit reads it, so that the window and the command-line tool
// agree for every environment, whether or not the C library has the locale.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace dotacalc::cli {

// The locale name that decides how numbers are written: the value of
// LC_ALL, else LC_NUMERIC, else LANG, the first that is set and not empty;
// empty when none is. With LANG=C.UTF-8 and LC_NUMERIC=de_DE.UTF-8 it is
// "de_DE.UTF-8", whatever LC_TIME holds.
std::string NumericLocaleName();

// One row of the table of locales whose decimal mark is not ".": a
// language ("de"), optionally a script ("Latn") and a territory ("CH"),
// and the mark. Empty script or territory stand for any.
struct LocaleDecimalMark {
  std::string_view language;
  std::string_view script;
  std::string_view territory;
  std::string_view mark;
};

// The table: every language whose main locale writes a mark other than
// ".", and every script or territory where the mark differs from what the
// less specific rows give. Generated from, and verified against, the
// toolkit's locale data by the window's tests.
std::span<const LocaleDecimalMark> LocaleDecimalMarks();

// The decimal mark a locale name gives: the name is read as
// language[_Script][_TERRITORY][.codeset][@modifier] (case does not matter,
// "-" may stand for "_"), and the most specific row of `table`
// that matches language, script and territory, then language and script,
// then language and territory, then the language alone gives the mark; a
// name no row matches ("C", "POSIX", "en_US", "", "xx_XX") gives ".".
// "de_DE.UTF-8" gives ",", "de_CH" "." and "ar_EG" "٫".
std::string_view DecimalMarkOfLocale(
    std::string_view name, std::span<const LocaleDecimalMark> table = LocaleDecimalMarks());

// The separator for the environment: the mark of NumericLocaleName() when
// it is one visible character (ChooseDecimalSeparator), else ".".
std::string DecimalSeparatorFromEnvironment();

}  // namespace dotacalc::cli

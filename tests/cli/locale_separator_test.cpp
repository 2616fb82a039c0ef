// SPDX-License-Identifier: MIT
// The separator of the environment: which variable names the locale, and
// how a locale name is read. The marks themselves are checked against the
// window toolkit's data by the window's tests.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cli/locale_separator.h"

namespace dotacalc::cli {
namespace {

TEST(DecimalMarkOfLocale, ReadsTheNameWhateverItsDecorations) {
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE.UTF-8", ","}, {"de_DE", ","},   {"de", ","},
      {"DE-de", ","},       {"de@euro", ","}, {"de_CH.UTF-8", "."},
      {"sr_Latn_RS", ","},  {"ar_EG", "٫"},   {"en_US.UTF-8", "."},
      {"en_DK", ","},       {"C", "."},       {"C.UTF-8", "."},
      {"POSIX", "."},       {"", "."},        {"_DE", "."},
      {"xx_DE", "."},       {".UTF-8", "."},  {"de_XX", ","},
  };
  for (const auto& [name, mark] : cases) EXPECT_EQ(DecimalMarkOfLocale(name), mark) << name;
}

TEST(NumericLocaleName, LcAllThenLcNumericThenLangEmptyCountingAsUnset) {
  struct Case {
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    const char* name;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, ""},      {nullptr, nullptr, "fr_FR", "fr_FR"},
      {nullptr, "de_DE", "fr_FR", "de_DE"}, {"C", "de_DE", "fr_FR", "C"},
      {"", "", "fr_FR", "fr_FR"},
  };
  for (const Case& c : cases) {
    const std::pair<const char*, const char*> variables[] = {
        {"LC_ALL", c.lcAll}, {"LC_NUMERIC", c.lcNumeric}, {"LANG", c.lang}};
    for (const auto& [variable, value] : variables) {
      if (value == nullptr) {
        unsetenv(variable);
      } else {
        setenv(variable, value, 1);
      }
    }
    EXPECT_EQ(NumericLocaleName(), c.name);
  }
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) unsetenv(variable);
}

}  // namespace
}  // namespace dotacalc::cli

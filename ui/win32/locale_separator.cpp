// SPDX-License-Identifier: MIT
// Reads LOCALE_SDECIMAL of the user's locale.
#include "locale_separator.h"

#include <windows.h>

#include "core/decimal_separator.h"
#include "wide_text.h"

namespace dotacalc::win32 {

std::string UserDecimalSeparator() {
  // The settings allow up to three characters and the terminating null.
  wchar_t separator[8] = {};
  const int written =
      GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, ARRAYSIZE(separator));
  if (written <= 1) return std::string(kFullStop);
  return ChooseDecimalSeparator(Utf8FromWide(std::wstring_view(separator, written - 1)));
}

}  // namespace dotacalc::win32

// SPDX-License-Identifier: MIT
// Reads LOCALE_SDECIMAL of the user's locale, or the settings' own value.
#include "locale_separator.h"

#include <windows.h>

#include <string_view>

#include "core/decimal_separator.h"
#include "wide_text.h"

namespace dotacalc::win32 {
namespace {

// The settings allow up to three characters and the terminating null;
// a longer text is not a usable separator either.
constexpr DWORD kSeparatorRoom = 8;

std::string ChosenSeparator(const wchar_t* text, std::size_t length) {
  if (length == 0) return std::string(kFullStop);
  return ChooseDecimalSeparator(Utf8FromWide(std::wstring_view(text, length)));
}

}  // namespace

std::string UserDecimalSeparator() {
  wchar_t separator[kSeparatorRoom] = {};
  const int written =
      GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, kSeparatorRoom);
  if (written <= 1) return std::string(kFullStop);
  return ChosenSeparator(separator, static_cast<std::size_t>(written - 1));
}

std::string ChangedUserDecimalSeparator() {
  wchar_t separator[kSeparatorRoom] = {};
  DWORD bytes = sizeof(separator);
  if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", RRF_RT_REG_SZ,
                   nullptr, separator, &bytes) != ERROR_SUCCESS) {
    return UserDecimalSeparator();
  }
  const std::size_t length = bytes / sizeof(wchar_t);
  return ChosenSeparator(separator, length > 0 ? length - 1 : 0);
}

}  // namespace dotacalc::win32

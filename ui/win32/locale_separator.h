// SPDX-License-Identifier: MIT
// The window's decimal separator from the user's regional settings.
#pragma once

#include <string>

namespace dotacalc::win32 {

// The user's decimal separator (GetLocaleInfoEx, LOCALE_SDECIMAL) as the
// calculation takes it: that character as UTF-8 when the settings give one
// a report can show, "." when they give a longer text or cannot be read
// (ChooseDecimalSeparator). Under German settings ",".
std::string UserDecimalSeparator();

}  // namespace dotacalc::win32

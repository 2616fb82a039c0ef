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

// The same after the system announced a change of the settings: the value
// the settings now hold (HKCU\Control Panel\International, sDecimal, where
// the regional settings write it) when it is there, else
// UserDecimalSeparator(). Some systems (wine) keep answering
// GetLocaleInfoEx with the settings the program started with; the settings'
// own value is the new one everywhere.
std::string ChangedUserDecimalSeparator();

}  // namespace dotacalc::win32

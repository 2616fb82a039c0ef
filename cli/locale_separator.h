// The decimal separator the user's locale gives, for a run without
// --decimal-separator.
#pragma once

#include <string>

namespace dotacalc::cli {

// Reads the locale of the environment (LC_ALL, LC_NUMERIC, LANG) and returns
// its decimal point when that is one UTF-8 character, "." otherwise; the
// process is left in the "C" locale. With LC_ALL=de_DE.UTF-8 (installed) it
// is ","; with LC_ALL=C, or a locale that is not installed, ".".
std::string DecimalSeparatorFromLocale();

}  // namespace dotacalc::cli

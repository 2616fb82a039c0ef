// The decimal separator shared by every conversion of reals to and from text.
#pragma once

#include <string>
#include <string_view>

namespace dotacalc {

// The current separator: one character, held as its UTF-8 bytes. "." until
// set. ParseFloat, GeneralFloatText and FixedFloatText read it at every call.
const std::string& DecimalSeparator();

// Replaces the separator. `separator` must be exactly one UTF-8 character;
// anything else throws std::invalid_argument and leaves the setting alone.
void SetDecimalSeparator(std::string_view separator);

// The separator to use for what the user's settings give: that text when it
// is exactly one UTF-8 character, "." otherwise (empty, longer, or not UTF-8).
// ChooseDecimalSeparator(",") is ","; ChooseDecimalSeparator("..") is ".".
std::string ChooseDecimalSeparator(std::string_view fromSettings);

// True when `text` is exactly one well-formed UTF-8 character.
bool IsSingleUtf8Character(std::string_view text);

}  // namespace dotacalc

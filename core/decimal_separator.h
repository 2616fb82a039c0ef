// SPDX-License-Identifier: MIT
// The decimal separator: which characters can be one, and the choice of it
// from the user's settings. The separator is not kept here: each surface
// holds its own and passes it to every conversion and calculation.
#pragma once

#include <string>
#include <string_view>

namespace dotacalc {

// The separator of the window's initial texts, of CSV and of JSON.
inline constexpr std::string_view kFullStop = ".";

// The separator to use for what the user's settings give: that text when it
// passes IsUsableDecimalSeparator, "." otherwise (empty, longer, not UTF-8,
// white space or a control character). ChooseDecimalSeparator(",") is ",";
// ChooseDecimalSeparator("..") and ChooseDecimalSeparator("\n") are ".".
std::string ChooseDecimalSeparator(std::string_view fromSettings);

// True when `text` is exactly one well-formed UTF-8 character.
bool IsSingleUtf8Character(std::string_view text);

// The code point of `character`. Precondition (asserted):
// IsSingleUtf8Character(character). CodePointOf("·") is U+00B7.
char32_t CodePointOf(std::string_view character);

// True when `text` is one UTF-8 character that a report can show between
// digits without breaking or hiding its lines: not white space (a line
// break, a tab, a space, a no-break space, ...), not a control character
// (C0, DEL, C1), and not an invisible formatting character (zero-width
// spaces and joiners, the byte-order mark, the bidirectional controls that
// reorder what a terminal shows). "," and "·" are usable; "\n", " ", "\t",
// "\x1b" and U+202E are not.
bool IsUsableDecimalSeparator(std::string_view text);

}  // namespace dotacalc

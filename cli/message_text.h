// SPDX-License-Identifier: MIT
// Texts from the command line inside the tool's messages on standard error:
// shown so that no byte of them can act on the terminal, and cut when long,
// so a hostile or huge argument gives a short, harmless line.
#pragma once

#include <string>
#include <string_view>

namespace dotacalc::cli {

// At most this many characters of a quoted text are shown.
inline constexpr size_t kQuotedCharacters = 40;

// `text` between double quotes, every character that could act on a
// terminal or hide written as an escape: "\e" for ESC, "\n", "\t", "\r",
// "\a", "\b", "\f", "\v", "\x07"-style for the other C0 controls, DEL and
// bytes that are not UTF-8, "\u202e"-style for C1 controls and invisible
// formatting characters; a backslash and a double quote get a backslash.
// A text of more than kQuotedCharacters characters shows its first
// kQuotedCharacters, "...", and its length: Quoted("a\x1b[2J") is
// "\"a\\e[2J\""; a text of a million "x" is "\"xxx...x...\" (1000000 characters)".
std::string Quoted(std::string_view text);

// The whole message with its control and invisible characters escaped as
// Quoted does (backslashes and quotes left alone, so quoted parts stay as
// they are), for messages of the argument library, which hold arguments as
// they were given. EscapedMessage("bad\n") is "bad\\n".
std::string EscapedMessage(std::string_view message);

}  // namespace dotacalc::cli

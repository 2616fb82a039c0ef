// SPDX-License-Identifier: MIT
// The checks every fuzz target applies to what the core gives back. A
// violated property stops the run with a message and abort(), which
// libFuzzer reports as a crash and keeps the input that caused it.
#pragma once

#include <string>
#include <string_view>

namespace dotacalc::fuzz {

// Stops the run with `what` when `holds` is false.
// Require(text.size() >= 3, "a fixed text is at least three characters").
void Require(bool holds, std::string_view what);

// Stops the run with `what` and the offending `text`, shown escaped (its
// first 160 bytes).
[[noreturn]] void Fail(std::string_view what, std::string_view text);

// True when `text` is well-formed UTF-8: no stray continuation bytes, no
// overlong forms, no surrogates, nothing above U+10FFFF.
// IsValidUtf8("攻击力") is true; IsValidUtf8("\xC0\xAF") is false.
bool IsValidUtf8(std::string_view text);

// Stops the run unless `line` is valid UTF-8 with no control character
// (so no line break) inside. `what` names the line in the message.
void RequireCleanLine(std::string_view line, std::string_view what);

// The decimal separator an input byte chooses: below 0x80 "." for an even
// byte and "," for an odd one (as the committed corpora were made), from
// 0x80 up one of the other separators the tool takes, marks of the report
// and characters of several bytes among them. `withAmbiguous` adds "E" and
// a digit, with which a number text no longer reads back as it was meant.
// SeparatorOfByte('2', false) is "."; SeparatorOfByte(0x80, false) is "+".
std::string_view SeparatorOfByte(unsigned char byte, bool withAmbiguous);

// `text` with every byte outside printable ASCII written as \xNN.
std::string Escaped(std::string_view text);

}  // namespace dotacalc::fuzz

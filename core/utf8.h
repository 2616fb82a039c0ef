// SPDX-License-Identifier: MIT
// Reading UTF-8 text: one character at a time, whether a text is well-formed,
// how many terminal columns it takes, and which characters act on a terminal
// or hide. Every part of the program that reads characters reads them here.
#pragma once

#include <cstddef>
#include <string_view>

namespace dotacalc {

// The character at the start of a text: its code point and its length in
// bytes, 1 to 4, or a length of 0 when the first byte begins no well-formed
// character (codePoint is 0 then).
struct Utf8Character {
  char32_t codePoint = 0;
  size_t length = 0;
};

// The well-formed UTF-8 character at the start of `text`, or length 0 when
// there is none: an empty text, a continuation byte, a byte never used in
// UTF-8, a sequence cut short, an overlong form, a surrogate, or a value
// above U+10FFFF. Only the first character is read: DecodeUtf8Character("力量")
// is {U+529B, 3}; DecodeUtf8Character("\xC0\xAE") (an overlong ".") has length 0.
Utf8Character DecodeUtf8Character(std::string_view text);

// True when all of `text` is well-formed UTF-8; the empty text is.
// IsWellFormedUtf8("a·b") is true, IsWellFormedUtf8("a\xFF") false.
bool IsWellFormedUtf8(std::string_view text);

// The terminal columns `point` takes, the same on every platform: 2 for the
// wide East Asian characters, 0 for combining marks, controls, invisible
// formatting characters and unassigned code points, 1 for the rest. The
// table is glibc's wcwidth under C.UTF-8, with "unprintable" as 0.
// CodePointColumns(U'A') is 1, CodePointColumns(U'力') 2, CodePointColumns(0x0301) 0.
int CodePointColumns(char32_t point);

// The display width of `utf8` in terminal columns: the sum of its
// characters' CodePointColumns, with each byte that does not begin a
// well-formed character counted as one column. DisplayWidth("Hp") is 2,
// DisplayWidth("力量") 4, DisplayWidth("44～56") 6, DisplayWidth("a\xFF") 2.
size_t DisplayWidth(std::string_view utf8);

// True for the characters that act on a terminal or hide in a line: the
// controls (C0, DEL, C1) and the invisible formatting characters (soft
// hyphen, zero-width spaces and joiners, the line and paragraph separators,
// the bidirectional controls that reorder what a terminal shows, the
// invisible operators, the byte-order mark). IsControlOrInvisible(0x1B) and
// IsControlOrInvisible(0x202E) are true; IsControlOrInvisible(U' ') is false.
bool IsControlOrInvisible(char32_t point);

// True for Unicode's White_Space characters: the tab, the line breaks, the
// space, the no-break spaces and the other spaces of every width.
// IsWhiteSpace(U' ') and IsWhiteSpace(0x3000) are true; IsWhiteSpace(0x200B)
// (zero-width space, not White_Space) is false.
bool IsWhiteSpace(char32_t point);

}  // namespace dotacalc

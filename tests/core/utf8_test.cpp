// SPDX-License-Identifier: MIT
// The UTF-8 reader: decoding at the edges of well-formed UTF-8, display
// widths, the sets of characters, and the width table against the C library
// it was written from.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cwchar>
#include <string>
#include <string_view>

#include "core/utf8.h"

#if defined(__GLIBC__)
#include <locale.h>
#endif

namespace dotacalc {
namespace {

using namespace std::string_view_literals;

struct DecodeCase {
  std::string_view text;
  char32_t codePoint;
  size_t length;  // 0: not well-formed
};

TEST(Utf8, DecodesTheFirstCharacterOrNone) {
  const DecodeCase cases[] = {
      {"A", U'A', 1},
      {"\0x"sv, 0, 1},  // NUL is a character
      {"\xC2\x80", 0x80, 2},
      {"\xDF\xBF", 0x7FF, 2},
      {"\xE0\xA0\x80", 0x800, 3},
      {"\xED\x9F\xBF", 0xD7FF, 3},  // the last before the surrogates
      {"\xEE\x80\x80", 0xE000, 3},  // the first after them
      {"\xEF\xBF\xBF", 0xFFFF, 3},
      {"\xF0\x90\x80\x80", 0x10000, 4},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"力量", 0x529B, 3},  // only the first character
      {"", 0, 0},
      {"\x80", 0, 0},              // a continuation byte
      {"\xC0\xAE", 0, 0},          // overlong "."
      {"\xC1\xBF", 0, 0},          // overlong U+007F
      {"\xE0\x9F\xBF", 0, 0},      // overlong U+07FF
      {"\xF0\x8F\xBF\xBF", 0, 0},  // overlong U+FFFF
      {"\xED\xA0\x80", 0, 0},      // surrogate U+D800
      {"\xED\xBF\xBF", 0, 0},      // surrogate U+DFFF
      {"\xF4\x90\x80\x80", 0, 0},  // U+110000
      {"\xF5\x80\x80\x80", 0, 0},
      {"\xF8\x88\x80\x80\x80", 0, 0},  // the old five-byte form
      {"\xFF", 0, 0},
      {"\xC3", 0, 0},  // cut short at the end
      {"\xF0\x9F\x98", 0, 0},
      {"\xE4\xB8"
       "A",
       0, 0},  // cut short by another character
  };
  for (const DecodeCase& c : cases) {
    const Utf8Character decoded = DecodeUtf8Character(c.text);
    EXPECT_EQ(decoded.length, c.length) << c.text;
    EXPECT_EQ(decoded.codePoint, c.codePoint) << c.text;
  }
}

TEST(Utf8, WellFormedTextHasNoStrayByteAnywhere) {
  for (std::string_view text : {""sv, "a·b"sv, "力量"sv, "\xF0\x9F\x98\x80"sv, "a\0b"sv}) {
    EXPECT_TRUE(IsWellFormedUtf8(text)) << text;
  }
  for (std::string_view text : {"a\xFF"sv, "\xE4\xB8"sv, "ok\xED\xA0\x80"sv, "\x80z"sv}) {
    EXPECT_FALSE(IsWellFormedUtf8(text)) << text;
  }
}

struct WidthCase {
  std::string_view text;
  size_t columns;
};

TEST(Utf8, DisplayWidthCountsTerminalColumns) {
  const WidthCase cases[] = {
      {"", 0},
      {"Hp", 2},
      {"力量", 4},              // CJK: two columns each
      {"44～56", 6},            // a fullwidth tilde among digits
      {"한", 2},                // Hangul
      {"\xF0\x9F\x98\x80", 2},  // U+1F600, an emoji
      {"e\xCC\x81", 1},         // "e" and a combining acute accent
      {"\x1b[2J", 3},           // ESC takes none
      {"\0"sv, 0},
      {"\xC2\x85", 0},  // U+0085, a C1 control
      {"a\xE2\x80\x8B"
       "b",
       2},                  // a zero-width space between
      {"a\xFF", 2},         // a stray byte takes one
      {"\xE4\xB8", 2},      // so does each byte of a cut character
      {"\xED\xA0\x80", 3},  // and of an encoded surrogate
  };
  for (const WidthCase& c : cases) EXPECT_EQ(DisplayWidth(c.text), c.columns) << c.text;
}

struct CharacterSetCase {
  char32_t point;
  bool controlOrInvisible;
  bool whiteSpace;
};

TEST(Utf8, ControlInvisibleAndWhiteSpaceCharacters) {
  const CharacterSetCase cases[] = {
      {0x00, true, false},     {0x09, true, true},    {0x1B, true, false},   {0x20, false, true},
      {U'A', false, false},    {0x7F, true, false},   {0x85, true, true},    {0x9F, true, false},
      {0xA0, false, true},     {0xAD, true, false},   {0xB7, false, false},  {0x061C, true, false},
      {0x1680, false, true},   {0x180E, true, false}, {0x2000, false, true}, {0x200A, false, true},
      {0x200B, true, false},   {0x200D, true, false}, {0x2028, true, true},  {0x202E, true, false},
      {0x202F, false, true},   {0x205F, false, true}, {0x2060, true, false}, {0x2066, true, false},
      {0x2069, true, false},   {0x3000, false, true}, {0xFEFF, true, false}, {0x529B, false, false},
      {0x1F600, false, false},
  };
  for (const CharacterSetCase& c : cases) {
    const unsigned point = c.point;
    EXPECT_EQ(IsControlOrInvisible(c.point), c.controlOrInvisible) << std::hex << point;
    EXPECT_EQ(IsWhiteSpace(c.point), c.whiteSpace) << std::hex << point;
  }
}

#if defined(__GLIBC__)
// The committed table is the C library's: for every code point the columns
// are wcwidth's under C.UTF-8, unprintable counted as none. A newer C
// library that widens or narrows a character fails here until the table is
// written again by scripts/write_display_width_table.py.
TEST(Utf8, WidthTableIsTheCLibrarysWcwidth) {
  const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  if (utf8 == static_cast<locale_t>(0)) GTEST_SKIP() << "no C.UTF-8 locale";
  const locale_t previous = uselocale(utf8);
  int differing = 0;
  for (char32_t point = 0; point <= 0x10FFFF; ++point) {
    const int expected = std::max(wcwidth(static_cast<wchar_t>(point)), 0);
    if (CodePointColumns(point) != expected && ++differing <= 10) {
      ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(point) << ": table "
                    << CodePointColumns(point) << ", wcwidth " << expected;
    }
  }
  uselocale(previous);
  freelocale(utf8);
  EXPECT_EQ(differing, 0);
}
#endif

}  // namespace
}  // namespace dotacalc

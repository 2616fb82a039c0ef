// SPDX-License-Identifier: MIT
// Which characters can be the decimal separator, and its choice from the
// user's settings.
#include <gtest/gtest.h>

#include "core/decimal_separator.h"

namespace dotacalc {
namespace {

TEST(DecimalSeparator, ChoosesOneCharacterOrFullStop) {
  EXPECT_EQ(ChooseDecimalSeparator(","), ",");
  EXPECT_EQ(ChooseDecimalSeparator("."), ".");
  EXPECT_EQ(ChooseDecimalSeparator("٫"), "٫");  // a two-byte character
  EXPECT_EQ(ChooseDecimalSeparator(""), ".");
  EXPECT_EQ(ChooseDecimalSeparator(".."), ".");
  EXPECT_EQ(ChooseDecimalSeparator("\xC3"), ".");          // cut-off sequence
  EXPECT_EQ(ChooseDecimalSeparator("\xC0\xAE"), ".");      // overlong "."
  EXPECT_EQ(ChooseDecimalSeparator("\n"), ".");            // white space and controls
  EXPECT_EQ(ChooseDecimalSeparator("\xE2\x80\xAF"), ".");  // U+202F narrow no-break space
}

TEST(DecimalSeparator, WhiteSpaceControlsAndInvisibleCharactersAreUnusable) {
  for (const char* usable : {",", ".", "+", "E", "5", "·", "٫", "\xF0\x9F\x98\x80"}) {
    EXPECT_TRUE(IsUsableDecimalSeparator(usable)) << usable;
  }
  const char* unusable[] = {
      "\n",
      "\r",
      "\t",
      " ",
      "\x1b",
      "\x07",
      "\x7f",
      "\xC2\x85",      // U+0085 next line
      "\xC2\xA0",      // U+00A0 no-break space
      "\xC2\xAD",      // U+00AD soft hyphen
      "\xE2\x80\x8B",  // U+200B zero-width space
      "\xE2\x80\xA8",  // U+2028 line separator
      "\xE2\x80\xAE",  // U+202E right-to-left override
      "\xE2\x81\xA6",  // U+2066 left-to-right isolate
      "\xE3\x80\x80",  // U+3000 ideographic space
      "\xEF\xBB\xBF",  // U+FEFF byte-order mark
      "",
      ",,",
  };
  for (const char* text : unusable) EXPECT_FALSE(IsUsableDecimalSeparator(text)) << text;
  EXPECT_FALSE(IsUsableDecimalSeparator(std::string_view("\0", 1)));
}

}  // namespace
}  // namespace dotacalc

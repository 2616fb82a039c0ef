// The decimal separator setting and its choice from the user's settings.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/decimal_separator.h"

namespace dotacalc {
namespace {

TEST(DecimalSeparator, ChoosesOneCharacterOrFullStop) {
  EXPECT_EQ(ChooseDecimalSeparator(","), ",");
  EXPECT_EQ(ChooseDecimalSeparator("."), ".");
  EXPECT_EQ(ChooseDecimalSeparator("٫"), "٫");  // a two-byte character
  EXPECT_EQ(ChooseDecimalSeparator(""), ".");
  EXPECT_EQ(ChooseDecimalSeparator(".."), ".");
  EXPECT_EQ(ChooseDecimalSeparator("\xC3"), ".");      // cut-off sequence
  EXPECT_EQ(ChooseDecimalSeparator("\xC0\xAE"), ".");  // overlong "."
}

TEST(DecimalSeparator, SetRejectsAnythingButOneCharacter) {
  EXPECT_EQ(DecimalSeparator(), ".");
  SetDecimalSeparator(",");
  EXPECT_EQ(DecimalSeparator(), ",");
  EXPECT_THROW(SetDecimalSeparator(""), std::invalid_argument);
  EXPECT_THROW(SetDecimalSeparator(",,"), std::invalid_argument);
  EXPECT_EQ(DecimalSeparator(), ",");
  SetDecimalSeparator(".");
}

}  // namespace
}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// Which characters can be the decimal separator, and the choice of it from
// the user's settings.
#include "decimal_separator.h"

#include <cassert>

#include "core/utf8.h"

namespace dotacalc {

char32_t CodePointOf(std::string_view character) {
  assert(IsSingleUtf8Character(character) && "one UTF-8 character");
  return DecodeUtf8Character(character).codePoint;
}

bool IsUsableDecimalSeparator(std::string_view text) {
  if (!IsSingleUtf8Character(text)) return false;
  const char32_t point = CodePointOf(text);
  return !IsControlOrInvisible(point) && !IsWhiteSpace(point);
}

bool IsSingleUtf8Character(std::string_view text) {
  const size_t length = DecodeUtf8Character(text).length;
  return length != 0 && length == text.size();
}

std::string ChooseDecimalSeparator(std::string_view fromSettings) {
  return IsUsableDecimalSeparator(fromSettings) ? std::string(fromSettings)
                                                : std::string(kFullStop);
}

}  // namespace dotacalc

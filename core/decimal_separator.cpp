// SPDX-License-Identifier: MIT
// The decimal separator setting and the choice of it from the user's settings.
#include "decimal_separator.h"

#include <cassert>
#include <stdexcept>

#include "core/utf8.h"

namespace dotacalc {
namespace {

std::string& CurrentSeparator() {
  static std::string separator = ".";
  return separator;
}

}  // namespace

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

const std::string& DecimalSeparator() { return CurrentSeparator(); }

void SetDecimalSeparator(std::string_view separator) {
  if (!IsUsableDecimalSeparator(separator)) {
    throw std::invalid_argument("the decimal separator must be one visible character");
  }
  CurrentSeparator().assign(separator);
}

std::string ChooseDecimalSeparator(std::string_view fromSettings) {
  return IsUsableDecimalSeparator(fromSettings) ? std::string(fromSettings) : std::string(".");
}

}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// The decimal separator setting and the choice of it from the user's settings.
#include "decimal_separator.h"

#include <cassert>
#include <stdexcept>

namespace dotacalc {
namespace {

std::string& CurrentSeparator() {
  static std::string separator = ".";
  return separator;
}

// The length of the UTF-8 sequence that starts with `lead`, 0 if none does.
int Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

struct CodePointRange {
  char32_t first;
  char32_t last;
};

// White space (Unicode's White_Space), control characters, and the
// invisible formatting characters that hide or reorder text.
constexpr CodePointRange kUnusableSeparators[] = {
    {0x0000, 0x0020}, {0x007F, 0x00A0}, {0x00AD, 0x00AD}, {0x061C, 0x061C},
    {0x1680, 0x1680}, {0x180E, 0x180E}, {0x2000, 0x200F}, {0x2028, 0x202F},
    {0x205F, 0x2064}, {0x2066, 0x206F}, {0x3000, 0x3000}, {0xFEFF, 0xFEFF},
};

}  // namespace

char32_t CodePointOf(std::string_view character) {
  assert(IsSingleUtf8Character(character) && "one UTF-8 character");
  const auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return lead;
  char32_t value = lead & (0x7F >> character.size());
  for (size_t i = 1; i < character.size(); ++i) {
    value = (value << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
  }
  return value;
}

bool IsUsableDecimalSeparator(std::string_view text) {
  if (!IsSingleUtf8Character(text)) return false;
  const char32_t point = CodePointOf(text);
  for (const CodePointRange& range : kUnusableSeparators) {
    if (point >= range.first && point <= range.last) return false;
  }
  return true;
}

bool IsSingleUtf8Character(std::string_view text) {
  if (text.empty()) return false;
  const auto lead = static_cast<unsigned char>(text[0]);
  const int length = Utf8SequenceLength(lead);
  if (length == 0 || static_cast<size_t>(length) != text.size()) return false;
  for (size_t i = 1; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return false;
  }
  if (length == 1) return true;
  // Reject overlong forms, surrogates and values above U+10FFFF.
  const auto second = static_cast<unsigned char>(text[1]);
  if (lead == 0xE0 && second < 0xA0) return false;
  if (lead == 0xED && second >= 0xA0) return false;
  if (lead == 0xF0 && second < 0x90) return false;
  if (lead == 0xF4 && second >= 0x90) return false;
  return true;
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

// SPDX-License-Identifier: MIT
// The UTF-8 decoder after Unicode's table of well-formed byte sequences, the
// display widths from the generated table, and the sets of characters.
#include "core/utf8.h"

#include <algorithm>
#include <iterator>

namespace dotacalc {
namespace {

struct CodePointRange {
  char32_t first;
  char32_t last;
};

struct ColumnsRange {
  char32_t first;
  char32_t last;
  int columns;
};

// The code points that do not take one column, from the C library.
constexpr ColumnsRange kColumnsRanges[] = {
#include "core/display_width_table.inc"
};

// C0, DEL, C1 and the invisible formatting characters.
constexpr CodePointRange kControlOrInvisible[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD}, {0x061C, 0x061C}, {0x180E, 0x180E},
    {0x200B, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x2064}, {0x2066, 0x206F}, {0xFEFF, 0xFEFF},
};

// Unicode's White_Space property.
constexpr CodePointRange kWhiteSpace[] = {
    {0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00A0, 0x00A0}, {0x1680, 0x1680},
    {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

// True when `point` lies in one of the ranges from `begin` to `end`.
// InRanges(0x2001, kWhiteSpace...) is true: {0x2000, 0x200A} holds it.
bool InRanges(char32_t point, const CodePointRange* begin, const CodePointRange* end) {
  return std::any_of(begin, end, [point](const CodePointRange& range) {
    return point >= range.first && point <= range.last;
  });
}

// The length of the sequence that `lead` begins, 0 for a byte that begins
// none (a continuation byte, C0, C1, F5 to FF). SequenceLength(0xE2) is 3.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The bounds of the byte after `lead`, narrower than 80..BF where a wider
// one would allow an overlong form (E0, F0), a surrogate (ED) or a value
// above U+10FFFF (F4). SecondByteBounds(0xE0) is {0xA0, 0xBF}.
CodePointRange SecondByteBounds(unsigned char lead) {
  switch (lead) {
    case 0xE0:
      return {0xA0, 0xBF};
    case 0xED:
      return {0x80, 0x9F};
    case 0xF0:
      return {0x90, 0xBF};
    case 0xF4:
      return {0x80, 0x8F};
    default:
      return {0x80, 0xBF};
  }
}

}  // namespace

Utf8Character DecodeUtf8Character(std::string_view text) {
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text[0]);
  const size_t length = SequenceLength(lead);
  if (length == 0 || length > text.size()) return {};
  if (length == 1) return {lead, 1};
  const CodePointRange second = SecondByteBounds(lead);
  const auto secondByte = static_cast<unsigned char>(text[1]);
  if (secondByte < second.first || secondByte > second.last) return {};
  char32_t point = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return {};
    point = (point << 6) | (next & 0x3F);
  }
  return {point, length};
}

bool IsWellFormedUtf8(std::string_view text) {
  while (!text.empty()) {
    const size_t length = DecodeUtf8Character(text).length;
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

int CodePointColumns(char32_t point) {
  if (point >= 0x20 && point < 0x7F) return 1;
  const auto* after = std::upper_bound(
      std::begin(kColumnsRanges), std::end(kColumnsRanges), point,
      [](char32_t value, const ColumnsRange& range) { return value < range.first; });
  if (after == std::begin(kColumnsRanges)) return 1;
  const ColumnsRange& range = *(after - 1);
  return point <= range.last ? range.columns : 1;
}

size_t DisplayWidth(std::string_view utf8) {
  size_t width = 0;
  while (!utf8.empty()) {
    const Utf8Character character = DecodeUtf8Character(utf8);
    if (character.length == 0) {
      width += 1;
      utf8.remove_prefix(1);
      continue;
    }
    width += static_cast<size_t>(CodePointColumns(character.codePoint));
    utf8.remove_prefix(character.length);
  }
  return width;
}

bool IsControlOrInvisible(char32_t point) {
  return InRanges(point, std::begin(kControlOrInvisible), std::end(kControlOrInvisible));
}

bool IsWhiteSpace(char32_t point) {
  return InRanges(point, std::begin(kWhiteSpace), std::end(kWhiteSpace));
}

}  // namespace dotacalc

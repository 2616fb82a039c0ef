// The decimal separator setting and the choice of it from the user's settings.
#include "decimal_separator.h"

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

}  // namespace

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
  if (!IsSingleUtf8Character(separator)) {
    throw std::invalid_argument("the decimal separator must be exactly one character");
  }
  CurrentSeparator().assign(separator);
}

std::string ChooseDecimalSeparator(std::string_view fromSettings) {
  return IsSingleUtf8Character(fromSettings) ? std::string(fromSettings) : std::string(".");
}

}  // namespace dotacalc

// SPDX-License-Identifier: MIT
// UTF-8 and UTF-16 through the system's converters.
#include "wide_text.h"

#include <windows.h>

#include <limits>
#include <stdexcept>

namespace dotacalc::win32 {
namespace {

// The length as the converters take it; a text of 2 GB or more is refused.
int ConverterLength(std::size_t length) {
  if (length > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw std::length_error("text too long to convert");
  }
  return static_cast<int>(length);
}

}  // namespace

std::wstring WideFromUtf8(std::string_view text) {
  std::wstring wide;
  if (text.empty()) return wide;
  const int length = ConverterLength(text.size());
  const int needed = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  wide.resize(static_cast<std::size_t>(needed));
  MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), needed);
  return wide;
}

void Utf8FromWide(std::wstring_view text, std::string& out) {
  out.clear();
  if (text.empty()) return;
  const int length = ConverterLength(text.size());
  const int needed =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  out.resize(static_cast<std::size_t>(needed));
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), needed, nullptr, nullptr);
}

std::string Utf8FromWide(std::wstring_view text) {
  std::string out;
  Utf8FromWide(text, out);
  return out;
}

}  // namespace dotacalc::win32

// SPDX-License-Identifier: MIT
// Between the library's UTF-8 texts and the UTF-16 texts of the Windows
// controls.
#pragma once

#include <string>
#include <string_view>

namespace dotacalc::win32 {

// `text` (UTF-8) as UTF-16; an ill-formed sequence becomes U+FFFD.
// WideFromUtf8("当前等级12") is L"当前等级12".
std::wstring WideFromUtf8(std::string_view text);

// `text` (UTF-16) as UTF-8 into `out` (replaced, its memory kept for the
// next text); a lone surrogate becomes U+FFFD. Utf8FromWide(L"2,5", out)
// leaves "2,5".
void Utf8FromWide(std::wstring_view text, std::string& out);
std::string Utf8FromWide(std::wstring_view text);

}  // namespace dotacalc::win32

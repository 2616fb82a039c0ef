// SPDX-License-Identifier: MIT
// Finding and making the window's fonts.
#include "window_fonts.h"

#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "form_layout.h"

namespace dotacalc::win32 {
namespace {

constexpr int kWindowFontHeight = 11;  // pixels at 96 DPI: 8 points
constexpr int kPaneFontHeight = 15;    // pixels at 96 DPI: 11 points

// Whether a font family `face` with `charset` is installed.
bool HasFont(const wchar_t* face, BYTE charset) {
  // The zeroed struct keeps the face name null-terminated, since at most LF_FACESIZE - 1
  // characters are copied; the charset narrows the enumeration to that family in that character
  // set.
  LOGFONTW wanted = {};
  wanted.lfCharSet = charset;
  wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(
      screen, &wanted,
      [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) -> int {
        *reinterpret_cast<bool*>(found) = true;
        // Returning 0 stops the enumeration at the first match, because one is enough to know the
        // family is installed.
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// The families of `pitch` (FIXED_PITCH or VARIABLE_PITCH) that hold
// GB2312, in the system's order.
std::vector<std::wstring> ChineseFamilies(BYTE pitch) {
  LOGFONTW wanted = {};
  wanted.lfCharSet = GB2312_CHARSET;
  struct TSearch {
    BYTE pitch;
    std::vector<std::wstring> families;
  } search = {pitch, {}};
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(
      screen, &wanted,
      [](const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM out) -> int {
        auto* search = reinterpret_cast<TSearch*>(out);
        // The low two bits of lfPitchAndFamily hold the pitch. Faces beginning with '@' are the
        // vertical-writing forms of a family and are left out.
        if ((font->lfPitchAndFamily & 0x3) == search->pitch && font->lfFaceName[0] != L'@') {
          search->families.emplace_back(font->lfFaceName);
        }
        // Returning 1 continues the enumeration so that every matching family is collected in the
        // system's order.
        return 1;
      },
      reinterpret_cast<LPARAM>(&search), 0);
  ReleaseDC(nullptr, screen);
  return search.families;
}

// Whether `font` itself has a glyph for every character of `text`.
bool DrawsAll(HFONT font, std::wstring_view text) {
  if (text.empty()) return true;
  HDC screen = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(screen, font);
  // With GGI_MARK_NONEXISTING_GLYPHS, a character the selected font itself lacks gets the index
  // 0xFFFF instead of the default glyph, which the loop below checks for.
  std::vector<WORD> glyphs(text.size());
  const DWORD converted = GetGlyphIndicesW(screen, text.data(), static_cast<int>(text.size()),
                                           glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  if (converted == GDI_ERROR) return false;
  for (WORD glyph : glyphs) {
    if (glyph == 0xFFFF) return false;
  }
  return true;
}

}  // namespace

HFONT CreateWindowFont(int dpi, std::wstring_view captions) {
  // A negative height asks for the character height rather than the cell height: -11 at 96 DPI.
  const int height = -Scaled(kWindowFontHeight, dpi);
  std::vector<std::wstring> families;
  if (HasFont(L"MS Sans Serif", DEFAULT_CHARSET)) families.emplace_back(L"MS Sans Serif");
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  // The message font is always added, so the list is never empty and the fallback's front() has a
  // family.
  families.emplace_back(metrics.lfMessageFont.lfFaceName);
  for (const wchar_t* face : {L"Microsoft YaHei UI", L"Microsoft YaHei", L"SimSun"}) {
    if (HasFont(face, GB2312_CHARSET)) families.emplace_back(face);
  }
  // These may repeat faces already listed; a repeated face is simply tried again.
  for (std::wstring& family : ChineseFamilies(VARIABLE_PITCH))
    families.push_back(std::move(family));
  const auto create = [height](const std::wstring& family) {
    return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, family.c_str());
  };
  for (const std::wstring& family : families) {
    HFONT font = create(family);
    // A font that cannot draw every caption character is deleted, and the next family is tried.
    if (font != nullptr && DrawsAll(font, captions)) return font;
    DeleteObject(font);
  }
  // No font draws them all by itself: the first, with the system's linking.
  return create(families.front());
}

HFONT CreatePaneFont(int dpi) {
  std::wstring family;
  for (const wchar_t* face : {L"新宋体", L"NSimSun"}) {
    if (HasFont(face, GB2312_CHARSET)) {
      family = face;
      break;
    }
  }
  // With neither name installed, the first fixed-pitch GB2312 family is used. If there is none,
  // the empty face name leaves the choice to the font mapper's pitch, family and charset request.
  if (family.empty()) {
    const std::vector<std::wstring> fixed = ChineseFamilies(FIXED_PITCH);
    if (!fixed.empty()) family = fixed.front();
  }
  return CreateFontW(-Scaled(kPaneFontHeight, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                     GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     FIXED_PITCH | FF_MODERN, family.c_str());
}

}  // namespace dotacalc::win32

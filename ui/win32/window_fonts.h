// SPDX-License-Identifier: MIT
// The window's two fonts at the screen's DPI: the controls' font and the
// output pane's own fixed-pitch Chinese font.
#pragma once

#include <windows.h>

#include <string_view>

namespace dotacalc::win32 {

// The controls' font at `dpi`: the first of "MS Sans Serif" with a
// character height of 11 pixels at 96 DPI (8 points), the system's message
// font, and the system's Chinese UI font ("Microsoft YaHei UI", ..., else a
// proportional font that holds GB2312) at that height, that is installed
// and draws every character of `captions` itself. Where the system would
// link a Chinese font to a font that lacks those characters, the Chinese UI
// font is what it would link, so the captions look the same; where it
// would not (wine), they are still readable. The caller deletes the font.
HFONT CreateWindowFont(int dpi, std::wstring_view captions);

// "新宋体" (NSimSun), character height 15 pixels at 96 DPI (11 points),
// character set GB2312, scaled to `dpi`; where it is missing, the first
// fixed-pitch font that holds GB2312, else what the font mapper gives for a
// fixed-pitch GB2312 request. The caller deletes the font.
HFONT CreatePaneFont(int dpi);

}  // namespace dotacalc::win32

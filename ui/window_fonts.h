// SPDX-License-Identifier: MIT
// The two fonts of the window: a CJK sans-serif for every control, and a
// fixed-pitch (dual-width) CJK font for the output pane. Both are chosen by
// their metrics as much as by their looks: the form's rows are laid out for
// a font whose text height is 13 pixels, and the pane shows one line every
// 15 pixels, as the classic fonts of this calculator do.
#pragma once

#include <QFont>

// "WenQuanYi Micro Hei" at 11 pixels, the size of the classic 8-point dialog
// font on a 96-dpi screen: ascent 10 and descent 3, a text height of 13,
// room for the CJK and the Latin glyphs alike. "Noto Sans CJK SC" stands in
// where it is missing (its text height at 11 pixels is 16).
// WindowFont().pixelSize() is 11.
QFont WindowFont();

// "AR PL UMing CN" at 16 pixels, a Ming face like the classic 新宋体, whose
// Latin letters are half as wide as its ideographs. Its lines stand 15
// pixels apart, as those of the classic font at its 15-pixel character
// height do (UMing at 15 pixels would give 14); "Noto Sans Mono CJK SC"
// stands in where it is missing (24 pixels apart). PaneFont().pixelSize()
// is 16.
QFont PaneFont();

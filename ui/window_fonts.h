// The two fonts of the window: a CJK sans-serif for every control, and a
// fixed-pitch CJK font for the output pane.
#pragma once

#include <QFont>

// "Noto Sans CJK SC" at 11 pixels, the size of the classic 8-point dialog
// font on a 96-dpi screen. WindowFont().pixelSize() is 11.
QFont WindowFont();

// "Noto Sans Mono CJK SC" at 15 pixels, fixed pitch, for the report pane.
// PaneFont().pixelSize() is 15.
QFont PaneFont();

// Whether the window has anywhere to appear, asked before Qt starts: Qt
// itself aborts when it finds no display.
#pragma once

// True when QT_QPA_PLATFORM names a platform, DISPLAY or WAYLAND_DISPLAY is
// set and not empty, or the command line carries Qt's -platform or -display
// option.
// With none of them set, HasDisplay(1, {"dotacalc"}) is false.
bool HasDisplay(int argc, const char* const* argv);

// SPDX-License-Identifier: MIT
// Whether the window has anywhere to appear, asked before Qt starts, and the
// guard around Qt's start: Qt itself aborts when its platform finds no
// display, and the program says so in one line and exits 1 instead.
#pragma once

// The one line said when there is no display, ending with a line break.
extern const char kNoDisplayMessage[];

// True when the platform Qt will use can find a display: with
// QT_QPA_PLATFORM unset or empty, when DISPLAY or WAYLAND_DISPLAY is set and
// not empty; otherwise for each platform it lists (";" between them, options
// after ":"), "xcb" needs DISPLAY, a "wayland..." one needs WAYLAND_DISPLAY
// and any other (offscreen, vnc, eglfs, ...) needs nothing.
// Example: QT_QPA_PLATFORM=xcb with DISPLAY unset gives false.
bool HasDisplay();

// While one lives, a fatal message from Qt (its platform plugin failed to
// connect or load) prints kNoDisplayMessage to standard error and exits 1;
// every other message Qt sends meanwhile is held and passed on, in order, to
// the previous handler when the guard ends. Make one around the
// construction of the QApplication, and nowhere else.
class DisplayFailureGuard {
 public:
  DisplayFailureGuard();
  ~DisplayFailureGuard();
  DisplayFailureGuard(const DisplayFailureGuard&) = delete;
  DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

// SPDX-License-Identifier: MIT
// What the window program asks of the desktop it starts on. The program's
// own steps (its command line, the arithmetic check, the application's
// settings, the window) are the same on every platform; a desktop adds its
// checks and preparations at the three moments below. ui/x11/ answers them
// for a Linux desktop (the display check, Fontconfig, the window manager's
// frame over XCB), so that nothing else of the window needs those headers;
// a window built for another platform brings its own answers.
#pragma once

#include <QApplication>

#include <optional>
#include <string_view>

class DesktopStartUp {
 public:
  virtual ~DesktopStartUp() = default;

  // Asked before anything of Qt: empty when the window has somewhere to
  // appear; else the one line, ending with a line break, that the program
  // says on standard error before it exits with 1.
  // Example: on a Linux desktop with QT_QPA_PLATFORM=xcb and DISPLAY unset,
  // "dotacalc: no display to open the window on (...)\n".
  virtual std::string_view NoDisplayMessage() = 0;

  // Makes Qt's application object in `application` (empty until then) from
  // `argc` and `argv`, which Qt keeps and which must outlive it. May end
  // the process when Qt finds no display after all.
  virtual void StartApplication(std::optional<QApplication>& application, int& argc,
                                char** argv) = 0;

  // Returns once the desktop is ready for the first widget; called after
  // the application's settings (PrepareApplication) and before the window
  // is built, so that what the desktop loads meanwhile overlaps them.
  virtual void AwaitFirstWidget() = 0;
};

// SPDX-License-Identifier: MIT
// The window program's start on a Linux desktop: the one entry point of
// ui/x11/, the only part of the window that knows X11, Wayland's display
// variable, Fontconfig and XCB. Before Qt starts it looks for a display;
// while Qt connects to it, Fontconfig's configuration is read on a thread
// of its own; a display that Qt then fails to reach ends the program with
// one line; and the window manager is asked for the frame of each window
// before the window is mapped.
#pragma once

#include <QApplication>

#include <optional>
#include <string_view>

#include "desktop_start_up.h"
#include "x11/font_config_warm_up.h"

// One start of the window program on X11 (or Wayland). Example:
// X11StartUp desktop; return RunWindowProgram(argc, argv, desktop);
class X11StartUp final : public DesktopStartUp {
 public:
  X11StartUp() = default;
  X11StartUp(const X11StartUp&) = delete;
  X11StartUp& operator=(const X11StartUp&) = delete;

  // kNoDisplayMessage when HasDisplay() is false, else empty.
  std::string_view NoDisplayMessage() override;

  // Starts the Fontconfig warm-up, then makes the application object with
  // a DisplayFailureGuard around it (Qt's abort on an unreachable display
  // becomes kNoDisplayMessage and exit status 1), and from then on has
  // PlaceWindowOuterRect ask the window manager for the frame before a
  // window is mapped.
  void StartApplication(std::optional<QApplication>& application, int& argc, char** argv) override;

  // Waits for the Fontconfig warm-up, when one was started.
  void AwaitFirstWidget() override;

 private:
  std::optional<FontConfigWarmUp> fontConfig_;
};

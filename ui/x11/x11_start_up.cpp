// SPDX-License-Identifier: MIT
// The window program's start on a Linux desktop.
#include "x11/x11_start_up.h"

#include "outer_geometry.h"
#include "x11/display_check.h"
#include "x11/window_manager_frame.h"

std::string_view X11StartUp::NoDisplayMessage() {
  return HasDisplay() ? std::string_view() : std::string_view(kNoDisplayMessage);
}

void X11StartUp::StartApplication(std::optional<QApplication>& application, int& argc,
                                  char** argv) {
  // Started before the application object, so Fontconfig's parse overlaps Qt's connection to the
  // display.
  fontConfig_.emplace();
  {
    // The guard ends with the construction, so held messages are replayed straight after.
    const DisplayFailureGuard guard;
    application.emplace(argc, argv);
  }
  UseFrameBeforeMappingQuery(AskFrameBeforeMapping);
}

void X11StartUp::AwaitFirstWidget() {
  // Empty when StartApplication never ran.
  if (fontConfig_) fontConfig_->Wait();
}

// SPDX-License-Identifier: MIT
// The window program's start-up and event loop.
#include "window_program.h"

#include <QApplication>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "application_setup.h"
#include "core/fp_environment.h"
#include "desktop_start_up.h"
#include "form1.h"
#include "window_command_line.h"

namespace {

// Prints `text` on `stream` and gives `status`, or 3 when it cannot be
// written, as dotacalc-cli does.
int Say(const std::string& text, std::FILE* stream, int status) {
  const bool written = std::fputs(text.c_str(), stream) >= 0 && std::fflush(stream) == 0;
  return written ? status : 3;
}

}  // namespace

int RunWindowProgram(int argc, char* argv[], DesktopStartUp& desktop) {
  const WindowCommandLine commandLine = ReadWindowCommandLine(argc, argv);
  switch (commandLine.command) {
    case WindowCommand::PrintHelp:
      return Say(WindowHelpText(), stdout, 0);
    case WindowCommand::PrintVersion:
      return Say(WindowVersionText(), stdout, 0);
    case WindowCommand::UsageError:
      return Say(WindowUsageErrorText(commandLine.unexpected), stderr, 2);
    case WindowCommand::OpenWindow:
      break;
  }
  dotacalc::InitFloatingPointEnvironment();
  if (!dotacalc::ExtendedArithmeticIsExact()) {
    return Say("dotacalc: " + std::string(dotacalc::kInexactArithmeticMessage) + "\n", stderr, 1);
  }
  const std::string_view noDisplay = desktop.NoDisplayMessage();
  if (!noDisplay.empty()) return Say(std::string(noDisplay), stderr, 1);

  // Qt sees the program's name alone: none of its own options apply.
  static int qtArgc = 1;
  static char* qtArgv[] = {argv[0], nullptr};
  std::optional<QApplication> application;
  desktop.StartApplication(application, qtArgc, qtArgv);
  PrepareApplication(*application);

  desktop.AwaitFirstWidget();
  TForm1 form;
  form.show();
  return application->exec();
}

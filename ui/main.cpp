// SPDX-License-Identifier: MIT
// dotacalc: the hero calculator's window. Start-up runs in a fixed order:
// the command line (--help and --version answer without a display), the
// floating-point environment, then Qt's application object, its style and
// the decimal separator of the user's locale, and last the window.
#include <QApplication>

#include <cstdio>
#include <optional>

#include "application_setup.h"
#include "core/fp_environment.h"
#include "display_check.h"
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

int main(int argc, char* argv[]) {
  const WindowCommandLine commandLine = ReadWindowCommandLine(argc, argv);
  switch (commandLine.command) {
    case WindowCommand::PrintHelp: return Say(WindowHelpText(), stdout, 0);
    case WindowCommand::PrintVersion: return Say(WindowVersionText(), stdout, 0);
    case WindowCommand::UsageError: return Say(WindowUsageErrorText(commandLine.unexpected), stderr, 2);
    case WindowCommand::OpenWindow: break;
  }
  dotacalc::InitFloatingPointEnvironment();
  if (!dotacalc::ExtendedArithmeticIsExact()) {
    return Say("dotacalc: " + std::string(dotacalc::kInexactArithmeticMessage) + "\n", stderr, 1);
  }
  if (!HasDisplay()) return Say(kNoDisplayMessage, stderr, 1);

  // Qt sees the program's name alone: none of its own options apply.
  static int qtArgc = 1;
  static char* qtArgv[] = {argv[0], nullptr};
  std::optional<QApplication> application;
  {
    const DisplayFailureGuard guard;
    application.emplace(qtArgc, qtArgv);
  }
  PrepareApplication(*application);

  TForm1 form;
  form.show();
  return application->exec();
}

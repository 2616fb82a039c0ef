// SPDX-License-Identifier: MIT
// dotacalc-cli: the hero calculation from a terminal. Parses the options,
// runs one calculation per level asked for and prints the reports, or a
// table, CSV or JSON of their values; see --help.
#include <csignal>
#include <iostream>

#include "cli/console_output.h"
#include "cli/exit_status.h"
#include "cli/program_arguments.h"
#include "cli/run_command_line.h"
#include "core/fp_environment.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
  using dotacalc::cli::ExitStatus;
#if defined(_WIN32)
  // The same bytes as on every other system: no "\r" before each "\n".
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#else
  // A reader that has gone makes a write fail with EPIPE, which ends the
  // run quietly with status 0 (RunCommandLine) on every system alike,
  // instead of the signal's death here and not on Windows.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  dotacalc::InitFloatingPointEnvironment();
  if (!dotacalc::ExtendedArithmeticIsExact()) {
    std::cerr << "dotacalc-cli: " << dotacalc::kInexactArithmeticMessage << '\n';
    return dotacalc::cli::ToInt(dotacalc::cli::ExitStatus::InexactArithmetic);
  }
  // A Windows console shows the UTF-8 below as Chinese, not as the bytes'
  // characters in its own code page.
  const dotacalc::cli::Utf8ConsoleOutput console;
  return ToInt(dotacalc::cli::RunCommandLine(dotacalc::cli::ProgramArguments(argc, argv), std::cout,
                                             std::cerr));
}

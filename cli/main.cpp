// dotacalc-cli: the hero calculation from a terminal. Parses the options,
// runs one calculation per level asked for and prints the reports, or a
// table, CSV or JSON of their values; see --help.
#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "cli/message_text.h"
#include "cli/run_request.h"
#include "core/fp_environment.h"

namespace {

using namespace dotacalc::cli;

// A request that could not be carried out (the locale the table needs to
// measure its cells missing) is said on one line, never as a crash.
ExitStatus RunRequestOrSayWhy(const TCliRequest& request) {
  try {
    return RunRequest(request, std::cout, std::cerr);
  } catch (const std::exception& error) {
    std::cerr << "dotacalc-cli: " << EscapedMessage(error.what()) << '\n';
    return ExitStatus::OutputFailed;
  }
}

// Carries out what the command line asked for and returns the exit status.
ExitStatus Carry(const TCommandLineOutcome& outcome) {
  if (const auto* error = std::get_if<TUsageError>(&outcome)) {
    std::cerr << error->message << '\n';
    return ExitStatus::UsageError;
  }
  ExitStatus status = ExitStatus::FullReport;
  if (const auto* help = std::get_if<THelpText>(&outcome)) {
    std::cout << help->text << std::flush;
    if (!std::cout) status = ExitStatus::OutputFailed;
  } else {
    status = RunRequestOrSayWhy(std::get<TCliRequest>(outcome));
  }
  if (status == ExitStatus::OutputFailed && !std::cout) {
    std::cerr << "dotacalc-cli: standard output could not be written\n";
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that has gone makes a write fail with EPIPE, which ends in the
  // one-line message and exit status 3 like any failed write, instead of
  // killing the program silently.
  std::signal(SIGPIPE, SIG_IGN);
  dotacalc::InitFloatingPointEnvironment();
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return ToInt(Carry(ParseCommandLine(args)));
}

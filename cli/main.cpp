// dotacalc-cli: the hero calculation from a terminal. Parses the options,
// runs one calculation and prints its report; see --help.
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "cli/run_report.h"
#include "core/fp_environment.h"

namespace {

using namespace dotacalc::cli;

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
    status = RunReport(std::get<TCliRequest>(outcome), std::cout);
  }
  if (status == ExitStatus::OutputFailed) {
    std::cerr << "dotacalc-cli: standard output could not be written\n";
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  dotacalc::InitFloatingPointEnvironment();
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return ToInt(Carry(ParseCommandLine(args)));
}

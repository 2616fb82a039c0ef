// SPDX-License-Identifier: MIT
// From the parsed command line to the exit status.
#include "cli/run_command_line.h"

#include <cerrno>
#include <exception>
#include <variant>

#include "cli/command_line.h"
#include "cli/message_text.h"
#include "cli/run_request.h"

namespace dotacalc::cli {
namespace {

// A request that could not be carried out (the locale the table needs to
// measure its cells missing) is said on one line, never as a crash.
ExitStatus RunRequestOrSayWhy(const TCliRequest& request, std::ostream& out, std::ostream& err) {
  try {
    return RunRequest(request, out, err);
  } catch (const std::exception& error) {
    err << "dotacalc-cli: " << EscapedMessage(error.what()) << '\n';
    return ExitStatus::OutputFailed;
  }
}

// True when the write that failed found the reader of a pipe gone
// (`dotacalc-cli --list-items | head -1` once head has its line): the
// reader asked for no more, which is no failure of the tool's.
bool ReaderHasGone() { return errno == EPIPE; }

}  // namespace

ExitStatus RunCommandLine(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err) {
  const TCommandLineOutcome outcome = ParseCommandLine(args);
  if (const auto* error = std::get_if<TUsageError>(&outcome)) {
    err << error->message << '\n';
    return ExitStatus::UsageError;
  }
  ExitStatus status = ExitStatus::FullReport;
  if (const auto* help = std::get_if<THelpText>(&outcome)) {
    out << help->text << std::flush;
    if (!out) status = ExitStatus::OutputFailed;
  } else {
    status = RunRequestOrSayWhy(std::get<TCliRequest>(outcome), out, err);
  }
  if (status == ExitStatus::OutputFailed && !out) {
    if (ReaderHasGone()) return ExitStatus::FullReport;
    err << "dotacalc-cli: standard output could not be written\n";
  }
  return status;
}

}  // namespace dotacalc::cli

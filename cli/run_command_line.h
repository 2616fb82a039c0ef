// SPDX-License-Identifier: MIT
// The whole of dotacalc-cli but the process around it: the arguments in,
// the output, the messages and the exit status out.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/exit_status.h"

namespace dotacalc::cli {

// Parses `args` (program name excluded) and carries them out: the help or
// the version on `out`; a usage error as one line on `err` and nothing on
// `out`; otherwise the calculations in the format asked for (RunRequest).
// When `out` fails, or the output cannot be made, one line on `err` says so
// and the status is OutputFailed; but a write that failed because the
// reader of a pipe has gone (EPIPE) ends the run quietly with FullReport, as
// `dotacalc-cli --list-items | head -1` should. {"--level=6"} writes the level 6 report
// and returns FullReport; {"--level=26"} returns UsageError.
ExitStatus RunCommandLine(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err);

}  // namespace dotacalc::cli

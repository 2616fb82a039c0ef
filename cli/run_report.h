// One calculation from a parsed request, printed to a stream.
#pragma once

#include <ostream>

#include "cli/cli_request.h"
#include "cli/exit_status.h"

namespace dotacalc::cli {

// Sets the decimal separator (the request's, else the locale's), runs the
// calculation and writes its lines to `out`. Returns FullReport, ErrorLines,
// or OutputFailed when `out` failed. The default request writes the level 1
// report and returns FullReport; a request with box 14 empty writes the two
// error lines and returns ErrorLines.
ExitStatus RunReport(const TCliRequest& request, std::ostream& out);

}  // namespace dotacalc::cli

// The exit statuses of dotacalc-cli, which scripts that drive it rely on.
#pragma once

namespace dotacalc::cli {

enum class ExitStatus : int {
  FullReport = 0,     // the fifteen report lines were printed
  ErrorLines = 1,     // the report ended in the two error lines
  UsageError = 2,     // bad arguments: one line on standard error, no report
  OutputFailed = 3,   // standard output could not take the report
};

inline int ToInt(ExitStatus status) { return static_cast<int>(status); }

}  // namespace dotacalc::cli

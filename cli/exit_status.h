// SPDX-License-Identifier: MIT
// The exit statuses of dotacalc-cli, which scripts that drive it rely on.
#pragma once

namespace dotacalc::cli {

enum class ExitStatus : int {
  FullReport = 0,         // every level's fifteen report lines were printed
  ErrorLines = 1,         // a box text did not convert, or a level's report ended
                          // in the two error lines
  UsageError = 2,         // bad arguments: one line on standard error, no report
  OutputFailed = 3,       // standard output could not take the output, or the
                          // output could not be made (one line on standard error)
  InexactArithmetic = 4,  // this machine's 80-bit arithmetic is not exact (an
                          // emulator): one line on standard error, nothing computed
};

inline int ToInt(ExitStatus status) { return static_cast<int>(status); }

}  // namespace dotacalc::cli

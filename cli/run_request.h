// SPDX-License-Identifier: MIT
// Carries out a parsed request: the calculations of its levels, written to
// a stream in the format asked for, or a listing of the heroes or items.
#pragma once

#include <ostream>

#include "cli/cli_request.h"
#include "cli/exit_status.h"

namespace dotacalc::cli {

// Sets the decimal separator (the request's, else the locale's). A listing
// request writes its table of the library to `out` and returns FullReport.
// Otherwise it writes the notes of the request's hero and items to `err`,
// one "dotacalc-cli: note: ..." line each, fills the boxes the command line
// left alone with the hero's and items' texts, or else the initial texts,
// with that separator and, when every box text converts, runs one calculation per level and writes
// the result to `out` in the request's format. A box text that does not convert is named on `err`
// before anything is computed; then `out` gets the two error lines for the report format and
// nothing for the others, and the status is ErrorLines. A level whose report ends in the error
// lines makes the status ErrorLines too, the other levels being written in full. With
// request.explain each report is followed by ExplanationText of it, and each JSON object carries
// its ExplanationJson. With request.other the other build is computed at the request's levels with
// its own boxes and separator (its notes marked "--compare-with: ") and the comparison is written
// instead, ErrorLines when a level of either build failed; a box of the other build that does not
// convert is named on `err` alone. Returns FullReport, ErrorLines or OutputFailed when `out`
// failed. The default request writes the level 1 report and returns FullReport; with box 14 empty
// and the table format it writes "dotacalc-cli: --bonus-str (额外力量): \"\" is not an integer" to
// `err` alone.
ExitStatus RunRequest(const TCliRequest& request, std::ostream& out, std::ostream& err);

}  // namespace dotacalc::cli

// SPDX-License-Identifier: MIT
// Turns the arguments of dotacalc-cli into a request, the help text, or the
// one-line message of a usage error.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "cli/cli_request.h"

namespace dotacalc::cli {

// What --help or --version print on standard output before exiting 0.
struct THelpText {
  std::string text;  // one or several lines, ending in "\n"
};

struct TUsageError {
  std::string message;  // one line naming the problem, without "\n"
};

using TCommandLineOutcome = std::variant<TCliRequest, THelpText, TUsageError>;

// Parses `args` (program name excluded, in command-line order).
// {"--level=6"} gives a TCliRequest at level 6 with the initial texts;
// {"--help"} gives THelpText, and so does {"--version"}, whose text is
// "dotacalc-cli 1.3.0\n"; {"--level=26"} gives a TUsageError whose
// message names --level. {"--hero=axe"} gives Axe as the hero and strength
// as the primary attribute; {"--hero=axe", "--primary=int"} intelligence.
TCommandLineOutcome ParseCommandLine(const std::vector<std::string>& args);

}  // namespace dotacalc::cli

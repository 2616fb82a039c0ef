// The wording of a bad box on standard error.
#include "cli/input_failure_line.h"

#include <algorithm>

#include "cli/cli_options.h"

namespace dotacalc::cli {

std::string InputFailureLine(const HeroInputFailure& failure) {
  std::string line = BoxOptionName(*failure.field) + " (" + failure.field->caption +
                     "): " + failure.reason;
  std::replace(line.begin(), line.end(), '\n', ' ');
  std::replace(line.begin(), line.end(), '\r', ' ');
  return line;
}

}  // namespace dotacalc::cli

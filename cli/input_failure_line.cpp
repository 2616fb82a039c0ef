// SPDX-License-Identifier: MIT
// The wording of a bad box on standard error.
#include "cli/input_failure_line.h"

#include "cli/cli_options.h"
#include "cli/message_text.h"

namespace dotacalc::cli {
namespace {

// A real text that would have read under the other usual separator.
bool HoldsAnotherSeparator(const HeroInputField& field, const std::string& text,
                           const std::string& separator) {
  if (field.realField == nullptr) return false;
  for (const char* other : {".", ","}) {
    if (separator != other && text.find(other) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

std::string InputFailureLine(const HeroInputFailure& failure, const std::string& text,
                             const std::string& separator) {
  std::string line = "dotacalc-cli: " + BoxOptionName(*failure.field) + " (" +
                     failure.field->caption + "): " + Quoted(text) + " " + failure.problem;
  if (HoldsAnotherSeparator(*failure.field, text, separator)) {
    line += "; the decimal separator in force is " + Quoted(separator) +
            " (choose one with --decimal-separator=C)";
  }
  return line;
}

}  // namespace dotacalc::cli

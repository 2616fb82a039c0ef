// The table example of the help text, made by the program itself so that
// it can never differ from what the program prints.
#pragma once

#include <string>

namespace dotacalc::cli {

// The command "$ dotacalc-cli --levels=1-3 --format=table" on its own line,
// then the table that command prints for the default hero with "." as
// decimal separator. Sets the decimal separator to ".".
std::string TableExampleText();

}  // namespace dotacalc::cli

// SPDX-License-Identifier: MIT
// The arguments dotacalc-cli was started with, as the UTF-8 texts the rest
// of the program reads, on every system.
#pragma once

#include <string>
#include <vector>

namespace dotacalc::cli {

// The arguments after the program name. On POSIX systems they are the bytes
// of `argv` as given. On Windows `argv` holds them in the ANSI code page,
// which loses every character outside it, so they are read again from the
// process's UTF-16 command line and written as UTF-8 (a lone surrogate
// becomes U+FFFD). {"dotacalc-cli", "--level=6"} gives {"--level=6"}; on
// Windows "--decimal-separator=，" arrives whole, not as "?".
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace dotacalc::cli

// SPDX-License-Identifier: MIT
// What the window program does with its command line. The window takes no
// argument; only --help and --version are understood, and they answer
// without a display. Nothing of the command line is handed to Qt, so Qt's
// own options (-reverse, -platform, -style, ...) are not options here.
#pragma once

#include <string>

// What a command line asks for.
enum class WindowCommand {
  OpenWindow,    // no argument: open the window
  PrintHelp,     // --help (or -h): the usage text on standard output, exit 0
  PrintVersion,  // --version: one line on standard output, exit 0
  UsageError,    // anything else: one line on standard error, exit 2
};

struct WindowCommandLine {
  WindowCommand command = WindowCommand::OpenWindow;
  std::string unexpected;  // the first argument not understood, for UsageError
};

// Reads argv[1..argc). Exactly one of --help, -h or --version, alone, is
// understood; a second argument, or any other, is a usage error.
// Example: {"dotacalc", "-reverse"} gives UsageError with unexpected
// "-reverse"; {"dotacalc"} gives OpenWindow.
WindowCommandLine ReadWindowCommandLine(int argc, const char* const* argv);

// The text --help prints, ending with a line break. Starts with the usage
// line "Usage: dotacalc [--help | --version]".
std::string WindowHelpText();

// The line --version prints: the program's name and the release's version
// (the CMake project version), "dotacalc 1.3.0\n".
std::string WindowVersionText();

// The one line of a usage error, ending with a line break, with the
// argument shown with its control characters escaped and cut when long.
// Example: for "-reverse", "dotacalc: unexpected argument '-reverse': the
// window takes no arguments (see dotacalc --help)\n".
std::string WindowUsageErrorText(const std::string& unexpected);

// SPDX-License-Identifier: MIT
// The window program's command line: --help, --version, and nothing else.
#include "window_command_line.h"

#include <cstdio>
#include <string_view>

namespace {

// Longer arguments are cut in the message, so a huge one makes no huge line.
constexpr std::size_t kShownArgumentBytes = 60;

// `byte` as "\xNN", the form a terminal cannot act on.
std::string HexEscape(unsigned char byte) {
  char text[5];
  std::snprintf(text, sizeof text, "\\x%02X", byte);
  return text;
}

// `argument` with every control byte written as "\xNN" (ESC as "\e"), cut
// after kShownArgumentBytes bytes with its length in bytes said.
// Example: "-a\x1b[2J" gives "-a\e[2J".
std::string Shown(std::string_view argument) {
  std::string shown;
  const std::string_view head = argument.substr(0, kShownArgumentBytes);
  for (const char c : head) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0x1B) {
      shown += "\\e";
    } else if (byte < 0x20 || byte == 0x7F) {
      shown += HexEscape(byte);
    } else {
      shown += c;
    }
  }
  if (head.size() < argument.size()) {
    shown += "... (" + std::to_string(argument.size()) + " bytes)";
  }
  return shown;
}

}  // namespace

WindowCommandLine ReadWindowCommandLine(int argc, const char* const* argv) {
  if (argc <= 1) return {};
  const std::string_view first = argv[1];
  if (argc == 2 && (first == "--help" || first == "-h")) return {WindowCommand::PrintHelp, {}};
  if (argc == 2 && first == "--version") return {WindowCommand::PrintVersion, {}};
  const bool knownButNotAlone = first == "--help" || first == "-h" || first == "--version";
  return {WindowCommand::UsageError, std::string(knownButNotAlone ? argv[2] : argv[1])};
}

std::string WindowHelpText() {
  return "Usage: dotacalc [--help | --version]\n"
         "\n"
         "Opens the hero calculator's window. Type the hero's attributes and what\n"
         "items and skills add, pick the level and the primary attribute, and press\n"
         "\"开始计算\" for the report. The window takes no arguments; for the same\n"
         "calculation in a terminal, use dotacalc-cli.\n"
         "\n"
         "  -h, --help     print this help and exit\n"
         "      --version  print the version and exit\n"
         "\n"
         "Exit status: 0 when the window is closed, 1 when there is no display to\n"
         "open it on, 2 for an argument it does not take.\n";
}

std::string WindowVersionText() { return std::string("dotacalc ") + DOTACALC_VERSION + "\n"; }

std::string WindowUsageErrorText(const std::string& unexpected) {
  return "dotacalc: unexpected argument '" + Shown(unexpected) +
         "': the window takes no arguments (see dotacalc --help)\n";
}

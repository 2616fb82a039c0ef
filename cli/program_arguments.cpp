// SPDX-License-Identifier: MIT
// Reading the arguments of the process: argv itself, or on Windows the wide
// command line, split by the system's own rules and converted to UTF-8.
#include "cli/program_arguments.h"

#if defined(_WIN32)
#include <windows.h>
// shellapi.h needs what windows.h declares.
#include <shellapi.h>

#include <memory>
#endif

namespace dotacalc::cli {
namespace {

// The arguments of `argv` after the program name, as they are.
std::vector<std::string> ArgvArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

#if defined(_WIN32)
// `wide` as UTF-8, or false when the system cannot convert it. L"力"
// gives "\xE5\x8A\x9B".
bool ToUtf8(const wchar_t* wide, std::string& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return false;
  text.assign(static_cast<size_t>(size), '\0');
  if (WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr) != size) {
    return false;
  }
  text.pop_back();  // the terminating NUL the call writes
  return true;
}
#endif

}  // namespace

#if defined(_WIN32)

// Should the system fail to split or convert the wide command line (it
// can only when out of memory), the ANSI arguments are still better than
// none.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  const std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(
      CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
  if (!wide) return ArgvArguments(argc, argv);
  std::vector<std::string> args(count > 1 ? static_cast<size_t>(count - 1) : 0);
  for (size_t i = 0; i < args.size(); ++i) {
    if (!ToUtf8(wide.get()[i + 1], args[i])) return ArgvArguments(argc, argv);
  }
  return args;
}

#else

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return ArgvArguments(argc, argv);
}

#endif

}  // namespace dotacalc::cli

// SPDX-License-Identifier: MIT
// Setting and restoring the Windows console's output code page around the
// tool's run; nothing at all on other systems.
#include "cli/console_output.h"

#if defined(_WIN32)
#include <windows.h>

#include <atomic>
#include <cstdio>
#endif

namespace dotacalc::cli {

#if defined(_WIN32)
namespace {

// The code page to put back when the console ends the program before the
// destructor can, or 0; read by the console's control thread.
std::atomic<UINT> codePageToRestore{0};

// A stream's buffer when it writes to a console: larger than a whole report
// of every level, which then reaches the console in one write.
constexpr size_t kConsoleBufferBytes = 1 << 16;

// Whether the standard stream `which` (STD_OUTPUT_HANDLE, ...) writes to a
// console: only a console has a console mode. A file, a pipe, the null
// device or no stream at all gives false.
bool WritesToConsole(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

// Makes `stream` hand the console only what it is flushed with, instead of
// one byte a write as the C library does for a console: the console decodes
// each write by itself, and a character's UTF-8 bytes written one at a time
// would show as as many U+FFFD. The tool flushes its output after each
// report, message and listing.
void BufferConsoleStream(FILE* stream, DWORD which) {
  if (WritesToConsole(which)) std::setvbuf(stream, nullptr, _IOFBF, kConsoleBufferBytes);
}

// Called on the console's own thread for Ctrl+C, Ctrl+Break or the console
// closing: puts the code page back and lets the default handler end the
// program (FALSE: not handled here).
BOOL WINAPI RestoreCodePageOnInterrupt(DWORD /*event*/) {
  const UINT codePage = codePageToRestore.exchange(0);
  if (codePage != 0) SetConsoleOutputCP(codePage);
  return FALSE;
}

}  // namespace

Utf8ConsoleOutput::Utf8ConsoleOutput() {
  if (!WritesToConsole(STD_OUTPUT_HANDLE) && !WritesToConsole(STD_ERROR_HANDLE)) return;
  const UINT current = GetConsoleOutputCP();
  if (current == 0 || current == CP_UTF8 || !SetConsoleOutputCP(CP_UTF8)) return;
  previousCodePage_ = current;
  codePageToRestore = current;
  SetConsoleCtrlHandler(RestoreCodePageOnInterrupt, TRUE);
  BufferConsoleStream(stdout, STD_OUTPUT_HANDLE);
  BufferConsoleStream(stderr, STD_ERROR_HANDLE);
}

Utf8ConsoleOutput::~Utf8ConsoleOutput() {
  if (previousCodePage_ == 0) return;
  // Bytes still buffered would reach the console after the change back.
  std::fflush(nullptr);
  SetConsoleCtrlHandler(RestoreCodePageOnInterrupt, FALSE);
  if (codePageToRestore.exchange(0) != 0) SetConsoleOutputCP(previousCodePage_);
}

#else

Utf8ConsoleOutput::Utf8ConsoleOutput() = default;
Utf8ConsoleOutput::~Utf8ConsoleOutput() = default;

#endif

}  // namespace dotacalc::cli

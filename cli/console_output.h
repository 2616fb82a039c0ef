// SPDX-License-Identifier: MIT
// The Windows console while dotacalc-cli runs: the tool writes UTF-8, which
// a console shows as the characters it encodes only while the console's
// output code page is UTF-8.
#pragma once

namespace dotacalc::cli {

// While it lives, a Windows console that standard output or standard error
// writes to shows the tool's UTF-8 as text: the console's output code page
// is set to UTF-8 (CP_UTF8), and put back as it was when this ends (after
// flushing what was written) or when Ctrl+C, Ctrl+Break or closing the
// console ends the program. A file or a pipe is not a console and gets the
// same UTF-8 bytes as on every other system; nothing changes when neither
// stream is a console, when the console already uses UTF-8, and on every
// system but Windows.
// Example: in cmd.exe with code page 936, `dotacalc-cli` shows "6等级时英雄"
// and not "6绛夌骇鏃惰嫳闆"; `chcp` afterwards still says 936.
class Utf8ConsoleOutput {
 public:
  Utf8ConsoleOutput();
  ~Utf8ConsoleOutput();
  Utf8ConsoleOutput(const Utf8ConsoleOutput&) = delete;
  Utf8ConsoleOutput& operator=(const Utf8ConsoleOutput&) = delete;

 private:
  // The console's code page before, or 0 when this changed nothing (always,
  // but on Windows).
  [[maybe_unused]] unsigned previousCodePage_ = 0;
};

}  // namespace dotacalc::cli

// SPDX-License-Identifier: MIT
// dotacalc-locale-marks: writes the command-line tool's table of locale
// decimal marks (cli/locale_decimal_marks.cpp) from this machine's Qt.
// scripts/write_locale_marks.sh runs it through the write_locale_marks target.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "locale_marks_from_qt.h"

namespace {

// Writes `text` to `path` whole or not at all: first to path.new, which
// then takes the place of `path`. False when either step fails.
bool ReplaceFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::path fresh = path;
  fresh += ".new";
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    if (!(out << text) || !out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(fresh, path, error);
  return !error;
}

}  // namespace

// `dotacalc-locale-marks FILE` writes the table file to FILE; with no
// argument it prints it. Exits 0, or 1 when the text cannot be written,
// 2 on other arguments.
int main(int argc, char** argv) {
  const std::string text =
      dotacalc::locale_marks::MarksSourceFile(dotacalc::locale_marks::MarkRowsFromQt());
  if (argc == 1) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return written && std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (argc != 2) {
    std::fputs("usage: dotacalc-locale-marks [FILE]\n", stderr);
    return 2;
  }
  if (!ReplaceFile(argv[1], text)) {
    std::fprintf(stderr, "dotacalc-locale-marks: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

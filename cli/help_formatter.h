// SPDX-License-Identifier: MIT
// The layout of dotacalc-cli --help: the usage line first, then the
// description, the options and the closing notes, every line within 80
// terminal columns (a Chinese character takes two).
#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace dotacalc::cli {

inline constexpr size_t kHelpColumns = 80;
// Where the options' descriptions begin.
inline constexpr size_t kHelpDescriptionColumn = 34;

// CLI11's formatter with the usage line moved to the top and each option's
// description wrapped at word boundaries to fit beside its name.
class THelpFormatter : public CLI::Formatter {
 public:
  THelpFormatter() { column_width(kHelpDescriptionColumn); }

  std::string make_help(const CLI::App* app, std::string name,
                        CLI::AppFormatMode mode) const override;
  std::string make_option_desc(const CLI::Option* option) const override;
};

// `text` broken at spaces into lines of at most `columns` display columns
// (a word longer than that stands alone on its line), joined by "\n".
// WrappedText("a bb ccc", 4) is "a bb\nccc".
std::string WrappedText(const std::string& text, size_t columns);

}  // namespace dotacalc::cli

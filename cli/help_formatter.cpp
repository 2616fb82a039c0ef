// SPDX-License-Identifier: MIT
// Help text layout over CLI11's formatter.
#include "cli/help_formatter.h"

#include <sstream>

#include "core/utf8.h"

namespace dotacalc::cli {

std::string WrappedText(const std::string& text, size_t columns) {
  std::istringstream words(text);
  std::string wrapped;
  size_t lineWidth = 0;
  // Reading with >> splits on any whitespace, so runs of spaces and newlines already in the
  // description collapse into single breaks.
  for (std::string word; words >> word;) {
    const size_t width = DisplayWidth(word);
    // A new line starts only after a word, so a word wider than `columns` still lands alone on a
    // line rather than leaving one empty.
    if (lineWidth > 0 && lineWidth + 1 + width > columns) {
      wrapped += '\n';
      lineWidth = 0;
    } else if (lineWidth > 0) {
      wrapped += ' ';
      ++lineWidth;
    }
    wrapped += word;
    lineWidth += width;
  }
  return wrapped;
}

std::string THelpFormatter::make_help(const CLI::App* app, std::string name,
                                      CLI::AppFormatMode mode) const {
  std::ostringstream out;
  out << make_usage(app, name) << '\n'
      << make_description(app) << make_groups(app, mode) << '\n'
      << make_footer(app);
  return out.str();
}

std::string THelpFormatter::make_option_desc(const CLI::Option* option) const {
  // The description gets 80 - 34 = 46 display columns beside the option's name.
  return WrappedText(option->get_description(), kHelpColumns - kHelpDescriptionColumn);
}

}  // namespace dotacalc::cli

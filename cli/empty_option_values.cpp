// SPDX-License-Identifier: MIT
// Splits "--name=" into "--name" and "" before the argument library sees it.
#include "cli/empty_option_values.h"

namespace dotacalc::cli {
namespace {

// The name of a long option written without "=", "level" for "--level".
bool IsBareLongOption(const std::string& arg, std::string& name) {
  if (arg.size() <= 2 || !arg.starts_with("--") || arg.find('=') != std::string::npos) {
    return false;
  }
  name = arg.substr(2);
  return true;
}

// The name of a long option written with "=" and nothing after it.
bool IsEmptyValuedLongOption(const std::string& arg, std::string& name) {
  if (arg.size() <= 3 || !arg.starts_with("--")) return false;
  if (arg.find('=') != arg.size() - 1) return false;
  name = arg.substr(2, arg.size() - 3);
  return true;
}

}  // namespace

std::vector<std::string> SplitEmptyOptionValues(
    const std::vector<std::string>& args,
    const std::function<bool(const std::string& name)>& takesValue) {
  std::vector<std::string> result;
  bool nextIsValue = false;
  bool afterSeparator = false;
  for (const std::string& arg : args) {
    std::string name;
    if (nextIsValue || afterSeparator) {
      nextIsValue = false;
      result.push_back(arg);
    } else if (arg == "--") {
      afterSeparator = true;
      result.push_back(arg);
    } else if (IsEmptyValuedLongOption(arg, name) && takesValue(name)) {
      result.push_back("--" + name);
      result.push_back("");
    } else {
      nextIsValue = IsBareLongOption(arg, name) && takesValue(name);
      result.push_back(arg);
    }
  }
  return result;
}

}  // namespace dotacalc::cli

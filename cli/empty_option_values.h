// SPDX-License-Identifier: MIT
// Makes "--name=" mean "--name with the empty text". The argument library
// reads an empty value after "=" as no value and takes the next argument
// instead, so "--bonus-str= --level=6" would put "--level=6" in the box.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dotacalc::cli {

// Returns `args` (program name excluded, in command-line order) with each
// "--name=" split into "--name" and "", where `takesValue("name")` holds.
// An argument that is itself the value of a preceding bare "--name", and
// everything after "--", is left as it stands.
// Example: {"--bonus-str=", "--level=6"} becomes {"--bonus-str", "", "--level=6"}.
std::vector<std::string> SplitEmptyOptionValues(
    const std::vector<std::string>& args,
    const std::function<bool(const std::string& name)>& takesValue);

}  // namespace dotacalc::cli

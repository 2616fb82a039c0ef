// SPDX-License-Identifier: MIT
// The option table of dotacalc-cli: one option per input box, generated from
// kHeroInputFields, plus --level, --levels, --all-levels, --primary,
// --format and --decimal-separator.
#pragma once

#include <CLI/CLI.hpp>

#include "cli/cli_request.h"

namespace dotacalc::cli {

// Adds every option to `app`, each writing into `request` when parsed.
// Options not given keep the values `request` already holds, so a default
// TCliRequest yields the window's initial state. A repeated option takes its
// last value; --level, --levels and --all-levels exclude one another.
// Example: after parsing {"--level=6", "--bonus-str=-5"}, request holds
// level 6 and box 14's text "-5"; every other box keeps its initial text.
void AddCliOptions(CLI::App& app, TCliRequest& request);

// The option's command-line name for the box of `field`, "--initial-str".
std::string BoxOptionName(const HeroInputField& field);

}  // namespace dotacalc::cli

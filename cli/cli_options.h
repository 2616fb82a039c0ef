// SPDX-License-Identifier: MIT
// The option table of dotacalc-cli: one option per input box, generated from
// kHeroInputFields, plus --level, --levels, --all-levels, --primary,
// --format, --decimal-separator, --hero, --item, --list-heroes and
// --list-items.
#pragma once

#include <CLI/CLI.hpp>

#include "cli/cli_request.h"

namespace dotacalc::cli {

// Adds every option to `app`, each writing into `request` when parsed.
// Options not given keep the values `request` already holds, so a default
// TCliRequest yields the window's initial state. A repeated option takes its
// last value, but --item, which takes up to six in command-line order; --level,
// --levels and --all-levels exclude one another, and --list-heroes and
// --list-items every option but --format and --decimal-separator. A hero
// or item name that finds nothing, or one item too many, fails the parse
// with the reason and the closest names ("did you mean").
// The hero's primary attribute is not set here: --primary, when given,
// wins over it whatever the order, which only the whole parse can tell.
// Example: after parsing {"--level=6", "--bonus-str=-5"}, request holds
// level 6 and box 14's text "-5"; every other box keeps its initial text.
void AddCliOptions(CLI::App& app, TCliRequest& request);

// The option's command-line name for the box of `field`, "--initial-str".
std::string BoxOptionName(const HeroInputField& field);

}  // namespace dotacalc::cli

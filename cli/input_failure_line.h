// SPDX-License-Identifier: MIT
// The line on standard error that names the box whose text does not
// convert, which the window's two error lines do not say.
#pragma once

#include <string>

#include "core/hero_inputs.h"

namespace dotacalc::cli {

// "dotacalc-cli: ", the box's option, its caption in brackets, the text
// quoted (escaped and cut as Quoted does) and the problem, on one line. Box
// 14 empty gives "dotacalc-cli: --bonus-str (额外力量): \"\" is not an integer".
// A real box refused while it holds "." or "," that is not the separator in
// force also says which separator is in force and how to choose another:
// "2.5" under "," ends in "; the decimal separator in force is \",\" (choose
// one with --decimal-separator=C)".
std::string InputFailureLine(const HeroInputFailure& failure, const std::string& text,
                             const std::string& separator);

}  // namespace dotacalc::cli

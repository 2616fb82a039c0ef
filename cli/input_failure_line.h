// The line on standard error that names the box whose text does not
// convert, which the window's two error lines do not say.
#pragma once

#include <string>

#include "core/hero_inputs.h"

namespace dotacalc::cli {

// "--" and the box's option, its caption in brackets, and why, on one line
// (a line break in the quoted text is shown as a space). Box 14 empty gives
// "--bonus-str (额外力量): '' is not an integer".
std::string InputFailureLine(const HeroInputFailure& failure);

}  // namespace dotacalc::cli

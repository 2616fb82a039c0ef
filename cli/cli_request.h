// SPDX-License-Identifier: MIT
// What one run of dotacalc-cli is asked to compute: the 28 box texts, the
// level or levels, the primary attribute, the output format and, when
// given, the decimal separator.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "rows/level_range.h"
#include "cli/output_format.h"
#include "core/hero_inputs.h"

namespace dotacalc::cli {

struct TCliRequest {
  THeroInputTexts texts = InitialHeroInputTexts();
  // boxGiven[n - 1] is true when box n's text came from the command line;
  // the others hold the window's initial texts.
  std::array<bool, kHeroInputTextCount> boxGiven{};
  int32_t level = kMinLevel;
  // Set by --levels or --all-levels; without them the one level above.
  std::optional<rows::TLevelRange> levels;
  PrimaryAttribute primary = PrimaryAttribute::Intelligence;
  TOutputFormat format = TOutputFormat::Report;
  // Empty when --decimal-separator was not given: the locale decides then.
  std::optional<std::string> decimalSeparator;

  // The levels to compute: --levels or --all-levels when given, else --level alone.
  rows::TLevelRange Levels() const { return levels.value_or(rows::TLevelRange{level, level}); }
};

}  // namespace dotacalc::cli

// What one run of dotacalc-cli is asked to compute: the 28 box texts, the
// level, the primary attribute and, when given, the decimal separator.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/hero_inputs.h"

namespace dotacalc::cli {

struct TCliRequest {
  THeroInputTexts texts = InitialHeroInputTexts();
  int32_t level = kMinLevel;
  PrimaryAttribute primary = PrimaryAttribute::Intelligence;
  // Empty when --decimal-separator was not given: the locale decides then.
  std::optional<std::string> decimalSeparator;
};

}  // namespace dotacalc::cli

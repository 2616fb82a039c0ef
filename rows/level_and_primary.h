// SPDX-License-Identifier: MIT
// The texts of --level and --primary, read strictly: the level is what the
// window's scroll bar can hold, the primary attribute one of its three buttons.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/hero_inputs.h"

namespace dotacalc::rows {

// The level a text names: decimal digits only (no sign, no spaces, no
// prefix) whose value lies from kMinLevel to kMaxLevel; nothing otherwise.
// LevelFromText("6") is 6; LevelFromText("26"), ("06x") and (" 6") are empty.
std::optional<int32_t> LevelFromText(std::string_view text);

// The primary attribute a text names: "str", "agi" or "int", exactly;
// nothing otherwise. PrimaryFromText("agi") is Agility; ("Agi") is empty.
std::optional<PrimaryAttribute> PrimaryFromText(std::string_view text);

}  // namespace dotacalc::rows

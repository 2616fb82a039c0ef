// SPDX-License-Identifier: MIT
// The real constants of the statistics, each by its fields so that both
// backends of Extended hold the same bits. A test checks every one against
// the extended value nearest to its decimal, in exact arithmetic.
#pragma once

#include "extended.h"

namespace dotacalc {

// The extended values nearest to these decimals; none is exact.
inline constexpr Extended kArmorPerAgility =
    Extended::FromBits({0x8F5C28F5C28F5C29, 0x3FFC});  // 0.14
inline constexpr Extended kArmorReduction =
    Extended::FromBits({0xF5C28F5C28F5C28F, 0x3FFA});  // 0.06
inline constexpr Extended kHpRegenPerStrength =
    Extended::FromBits({0xF5C28F5C28F5C28F, 0x3FF9});  // 0.03
inline constexpr Extended kMpRegenPerIntelligence =
    Extended::FromBits({0xA3D70A3D70A3D70A, 0x3FFA});                                       // 0.04
inline constexpr Extended kBaseMpRegen = Extended::FromBits({0xA3D70A3D70A3D70A, 0x3FF8});  // 0.01

// Exact values.
inline constexpr Extended kBaseHpRegen = Extended::FromBits({0x8000000000000000, 0x3FFD});  // 0.25
inline constexpr Extended kMagicLetThrough =
    Extended::FromBits({0xC000000000000000, 0x3FFE});                                   // 0.75
inline constexpr Extended kHalf = Extended::FromBits({0x8000000000000000, 0x3FFE});     // 0.5
inline constexpr Extended kSix = Extended::FromBits({0xC000000000000000, 0x4001});      // 6
inline constexpr Extended kOne = Extended::FromBits({0x8000000000000000, 0x3FFF});      // 1
inline constexpr Extended kHundred = Extended::FromBits({0xC800000000000000, 0x4005});  // 100

}  // namespace dotacalc
